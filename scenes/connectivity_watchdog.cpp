// The connectivity watchdog of every game scene: the platform's connectivity checker with
// the watchdog bound to its event, and the offline notice the watchdog shows while the
// device is offline. The notice covers the screen and takes every tap.
#include "platform/device/connectivity_checker.h"
#include "platform/ui/canvas.h"
#include "scenes/registry.h"
#include "scenes/ui_builder.h"
#include "shell/internet_status_checker.h"

namespace scenes {

namespace {
// Above every scene's interface layers (a level's is 1, its photo flash 2).
constexpr int kOfflineLayer = 3;

engine::GameObject& OfflineNotice(engine::Engine& e) {
  engine::GameObject& canvas = engine::CreateCanvas(e, "OfflineCanvas");
  canvas.GetComponent<engine::Canvas>()->sortingLayer = kOfflineLayer;
  engine::GameObject& notice = Stretched(canvas, "OfflineNotice");
  AddDim(notice);
  engine::Image& panel = AddImage(notice, "OfflinePanel", "ui.panel.plain", {{0.5f, 0.5f}, {860, 640}, {0, 40}});
  panel.sliced = true;
  panel.raycastTarget = true;  // a tap on the card lands on it, as on the dim around it
  engine::GameObject& p = panel.gameObject();
  AddImage(p, "OfflineIcon", "ui.offline", {{0.5f, 1}, {180, 180}, {0, -140}});
  AddText(p, "OfflineTitle", "You're offline", 64, {{0.5f, 0.5f}, {780, 90}, {0, -20}});
  AddText(p, "OfflineText", "The game waits here and goes on as soon as you're back online.", 40,
          {{0.5f, 0.5f}, {720, 160}, {0, -150}});
  notice.SetActive(false);
  return notice;
}
}  // namespace

void AddConnectivityWatchdog(engine::Engine& e) {
  engine::GameObject& o = e.CreateObject("InternetStatusChecker");
  auto& watchdog = o.AddComponent<shell::InternetStatusChecker>();
  watchdog.notice = &OfflineNotice(e);
  auto& checker = o.AddComponent<device::ConnectivityChecker>();
  const engine::Ref<shell::InternetStatusChecker> ref(&watchdog);
  checker.onStatusChanged.push_back([ref](bool connected) {
    if (shell::InternetStatusChecker* w = ref.Get()) w->StatusChecker(connected);
  });
}

}  // namespace scenes
