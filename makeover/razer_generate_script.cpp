#include "makeover/razer_generate_script.h"

#include "platform/engine/engine.h"
#include "shell/store.h"

namespace makeover {

namespace {
// The razor appears at the press and follows the finger while it is held; returns the press
// point when the pointer went down this frame.
bool ShowRazor(engine::Engine& e, const engine::ObjectRef& razer, engine::Vec2& mouse) {
  const engine::Input& in = e.input();
  const engine::Vec2 p = in.PointerWorld(e).xy();
  engine::GameObject* r = razer.Get();
  if (in.PointerWentDown()) {
    mouse = p;
    if (r) {
      r->SetActive(true);
      r->transform.SetPosition({p.x, p.y, 0});
    }
    return true;
  }
  if (in.PointerHeld() && r && r->ActiveSelf()) r->transform.SetPosition({p.x, p.y, 0});
  return false;
}
}  // namespace

bool ResetIfUnfinished(engine::ScratchSurface* surface) {
  if (!surface || surface->ErasedShare() > kKeepThreshold) return false;
  surface->Reset();
  return true;
}

void RazerGenerateScript::Start() { Razer.SetActive(false); }

void RazerGenerateScript::MouseFunction() {
  if (ShowRazor(engine(), Razer, Mouse) && shell::ReadInt(shell::keys::Game) == 1) Hint.SetActive(false);
  if (!engine().input().PointerWentUp()) return;
  Razer.SetActive(false);
  ResetIfUnfinished(Card.Get());
}

void RazerGenerateScript2::Start() { Razer.SetActive(false); }

void RazerGenerateScript2::MouseFunction() {
  ShowRazor(engine(), Razer, Mouse);
  if (!engine().input().PointerWentUp()) return;
  Razer.SetActive(false);
  ResetIfUnfinished(Card1.Get());
  ResetIfUnfinished(Card2.Get());
}

}  // namespace makeover
