// "SelectionScene": the studio's ten levels as cards on a horizontal list that pages with
// the forward and back arrows and follows a finger. Level 0 is open; levels 1 to 4 open by
// playing (a progress overlay each, taken away as the counter rises); levels 5 to 9 open
// for a rewarded ad or for 1000 coins (a lock badge each, hidden on later visits once the
// level is open). Coins, settings and home sit at the top; the not-enough notice in the
// middle.
#include <array>
#include <string>

#include "art/kit/kit.h"
#include "art/kit/rig.h"
#include "menus/dress_up_selection_script.h"
#include "menus/scroll_bar_move_horizontal.h"
#include "platform/ui/canvas.h"
#include "platform/ui/scroll_list.h"
#include "platform/ui/scrollbar.h"
#include "scenes/portrait.h"
#include "scenes/registry.h"
#include "scenes/settings_panel.h"
#include "scenes/ui_builder.h"
#include "shell/check_reward.h"
#include "shell/keys.h"
#include "shell/sound_setting.h"

namespace scenes {

namespace {
using engine::GameObject;
using engine::Vec2;
using menus::DressUpSelectionScript;
using menus::ScrollBarMoveHorizontal;

const engine::Color kWhite = engine::Color::Hex(0xFFFFFF);
// Partly transparent, so a locked card stays visible under its overlay.
const engine::Color kShade = engine::Color::Hex(0x4A2E4F, 0.72f);

enum class Lock { Open, Progress, Ad, Coins };
// Indexed by level. The array takes its length from the art kit, so if that count grows, levels
// without an entry here become Open, the enum's zero value.
constexpr std::array<Lock, art::kit::kStudioLevels> kLocks{
    Lock::Open, Lock::Progress, Lock::Progress, Lock::Progress, Lock::Progress,
    Lock::Ad,   Lock::Coins,    Lock::Ad,       Lock::Coins,    Lock::Coins,
};

constexpr Vec2 kViewport{1080, 1000};
// The pitch is a 440 px card plus an 80 px gap, so the 1080 px viewport shows two whole cards at a
// time.
constexpr float kPitch = 520, kMargin = 20;
constexpr Vec2 kCard{440, 860};
constexpr Vec2 kPortrait{360, 640};
// A fraction of the list's travel. The content is 40 + 10 * 520 = 5240 px wide and travels 5240 -
// 1080 = 4160 px, so a quarter is 1040 px, exactly two cards. A change to the pitch, margin or
// number of levels needs a new step, or pages will stop partway through a card.
constexpr float kPageStep = 0.25f;
// The top row of controls sits below the top banner this screen shows.
constexpr float kTopRow = -270;

// The clothes on the cards: the colours the art kit's studio sheet dresses each level in.
engine::Color Tint(int index) { return engine::Color::Hex(art::rig::kApplyColors[static_cast<size_t>(index) % art::rig::kApplyColors.size()]); }

// Layers are listed back to front, since AddPortrait adds them in this order: back hair first,
// front hair last. The offsets 9 and 4 give trousers and shirt other palette entries than the
// hair, and Tint wraps round at the palette's end.
std::vector<PortraitLayer> StudioPortrait(int level) {
  using art::kit::ItemName;
  using art::kit::StudioName;
  // Shared by the back and front hair so that the two pieces match.
  const engine::Color hair = Tint(level);
  return {{"HairBack", StudioName(level, "hair.back"), hair},
          {"Body", StudioName(level, "body"), {}},
          {"Pants", "studio.pants", Tint(level + 9)},
          {"Shoes", "studio.shoes", {}},
          {"Shirt", "studio.shirt", Tint(level + 4)},
          {"Eyes", ItemName("eyes", 0), {}},
          {"Brows", ItemName("eyebrows", 0), {}},
          {"Lips", ItemName("lips", 5), {}},
          {"Hair", StudioName(level, "hair.front"), hair}};
}

// Makes a click handler that holds the screen script by reference and does nothing if the script
// is gone when the press arrives.
template <class Fn>
std::function<void()> On(const engine::Ref<DressUpSelectionScript>& ref, Fn fn) {
  return [ref, fn] {
    if (DressUpSelectionScript* s = ref.Get()) fn(*s);
  };
}

// The name follows the handler the card calls: level 0 gives "TestingPlayBtn(0)", level 5
// "rewardLevelMethod(5)" and level 6 "CoinLevelMethod(6)". Open and progress cards share the
// default case.
std::string ButtonName(Lock lock, int level) {
  const std::string n = "(" + std::to_string(level) + ")";
  switch (lock) {
    case Lock::Ad: return "rewardLevelMethod" + n;
    case Lock::Coins: return "CoinLevelMethod" + n;
    default: return "TestingPlayBtn" + n;
  }
}

// The badge of an ad or coin lock; its watcher hides it once the level is open.
GameObject& AddLockBadge(GameObject& card, Lock lock, int level) {
  const bool ad = lock == Lock::Ad;
  const std::string n = "(" + std::to_string(level) + ")";
  engine::Image& badge = AddImage(card, (ad ? "AdLock" : "CoinLock") + n, ad ? "ui.lock.ad" : "ui.lock.coin",
                                  {{0.5f, 0}, {150, 150}, {0, 250}});
  // The badge lies on the card's button, so it has to let taps through to it.
  badge.raycastTarget = false;
  // The coin label is made from the price constant, so the two cannot drift apart.
  AddText(badge.gameObject(), "Price", ad ? "Watch" : std::to_string(DressUpSelectionScript::kLevelPrice), 40,
          {{0.5f, 0}, {260, 60}, {0, -40}});
  // The watcher sits on the badge it controls and gets the unlock key's prefix and the level as
  // separate values.
  auto& watcher = badge.gameObject().AddComponent<shell::checkReward>();
  watcher.idName = std::string(shell::keys::LevelUnlocked.prefix);
  watcher.methodID = level;
  watcher.obj = &badge.gameObject();
  return badge.gameObject();
}

// The progress overlay over a card (beside it, so that its taps do not reach the card's
// button): it takes the card's taps until progress opens it.
GameObject& AddProgressOverlay(GameObject& content, Vec2 at, int level) {
  // Same anchor, size and position as the card, so it covers it exactly. Progress levels start at
  // 1 and the list at 0, hence level - 1: level 1 is "allLockedLevels[0]".
  engine::Image& dim = AddImage(content, "allLockedLevels[" + std::to_string(level - 1) + "]", "ui.panel.plain", {{0, 0.5f}, kCard, at});
  dim.sliced = true;
  dim.color = kShade;
  dim.raycastTarget = true;
  AddImage(dim.gameObject(), "Star", "ui.star.empty", {{0.5f, 0.5f}, {200, 200}, {0, 60}}).raycastTarget = false;
  // Cards are labelled from 1 but indexed from 0, so the index already names the card before: the
  // overlay on index 1, labelled "Level 2", says "Finish level 1".
  AddText(dim.gameObject(), "Hint", "Finish level " + std::to_string(level) + "\nto open", 44, {{0.5f, 0.5f}, {380, 140}, {0, -110}})
      .color = kWhite;
  return dim.gameObject();
}

void AddCard(GameObject& content, DressUpSelectionScript& screen, int level) {
  const Lock lock = kLocks[static_cast<size_t>(level)];
  const engine::Ref<DressUpSelectionScript> ref(&screen);
  // The card's centre, from the content's left edge: 20 + 520 * 0.5 = 280 for level 0, 800 for
  // level 1 and 4960 for level 9.
  const Vec2 at{kMargin + kPitch * (static_cast<float>(level) + 0.5f), 0};
  // Starts without a listener: an ad or coin handler needs the badge, which can only be added once
  // the card exists.
  engine::Button& button = AddButton(content, ButtonName(lock, level), "ui.panel.plain", {{0, 0.5f}, kCard, at}, {});
  button.gameObject().GetComponent<engine::Image>()->sliced = true;
  GameObject& card = button.gameObject();
  GameObject& portrait = Element(card, "Portrait", {{0.5f, 0.5f}, kPortrait, {0, 60}});
  AddPortrait(portrait, kPortrait, StudioPortrait(level));
  AddText(card, "Label", "Level " + std::to_string(level + 1), 56, {{0.5f, 0}, {400, 90}, {0, 70}});
  switch (lock) {
    case Lock::Open:
    case Lock::Progress:
      // Progress cards are bound like the open one; until it is taken away, the overlay alone
      // keeps taps from this listener.
      button.AddListener(On(ref, [level](DressUpSelectionScript& s) { s.TestingPlayBtn(level); }));
      break;
    case Lock::Ad: {
      const engine::ObjectRef icon(&AddLockBadge(card, lock, level));
      button.AddListener(On(ref, [icon, level](DressUpSelectionScript& s) {
        // The badge is handed over before the unlock is requested, so the script already knows
        // which icon belongs to this level.
        s.getBtn(icon);
        s.rewardLevelMethod(level);
      }));
      break;
    }
    case Lock::Coins: {
      const engine::ObjectRef icon(&AddLockBadge(card, lock, level));
      button.AddListener(On(ref, [icon, level](DressUpSelectionScript& s) {
        // The coin path has its own setter, getBtn2, and keeps the same order: badge first, then
        // the purchase.
        s.getBtn2(icon);
        s.CoinLevelMethod(level);
      }));
      break;
    }
  }
  // Appended, not placed by index, so the overlay of level n lands at n - 1 only while cards are
  // added in ascending order without a gap in the progress levels.
  if (lock == Lock::Progress) screen.allLockedLevels.emplace_back(&AddProgressOverlay(content, at, level));
}

void AddList(GameObject& canvas, DressUpSelectionScript& screen) {
  GameObject& viewport = Element(canvas, "LevelList", {{0.5f, 0.5f}, kViewport, {0, -20}});
  auto& list = viewport.AddComponent<engine::ScrollList>();
  GameObject& content = Element(viewport, "Levels", {{0, 0.5f}, {kMargin * 2 + kPitch * art::kit::kStudioLevels, kViewport.y}, {}});
  // With the pivot on its left edge, position 0 puts the content's start at the viewport's left
  // edge. A centred pivot would push half of its 5240 px out to the left.
  content.GetComponent<engine::RectTransform>()->pivot = {0, 0.5f};
  content.GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, 0});
  // Ascending order matters: AddCard fills allLockedLevels by appending.
  for (int level = 0; level < art::kit::kStudioLevels; ++level) AddCard(content, screen, level);
  list.content = &content;

  engine::Image& track = AddImage(canvas, "Horizonal", "ui.progress.frame", {{0.5f, 0}, {420, 44}, {0, 300}});
  track.sliced = true;
  auto& bar = track.gameObject().AddComponent<engine::Scrollbar>();
  // The list and the arrow script share this bar, so its value is the one position that dragging
  // and paging both work with.
  list.scrollbar = &bar;
  // The handle shows where the list stands.
  constexpr float kHandle = 120, kTrack = 420;
  // Starts at -(420 - 120) / 2 + 8 = -142, the place the callback below gives for value 0, so the
  // handle is right before the first change is reported.
  engine::Image& handle = AddImage(track.gameObject(), "Handle", "ui.progress.fill", {{0.5f, 0.5f}, {kHandle, 28}, {-(kTrack - kHandle) / 2 + 8, 0}});
  handle.sliced = true;
  const engine::ObjectRef handleRef(&handle.gameObject());
  bar.OnValueChanged([handleRef](float v) {
    engine::GameObject* h = handleRef.Get();
    // The handle has 420 - 120 - 16 = 284 px of travel, with 8 px spare at each end: value 0 gives
    // -142, 0.25 gives -71 and 1 gives 142.
    if (auto* rt = h ? h->GetComponent<engine::RectTransform>() : nullptr) rt->SetAnchoredPosition({(v - 0.5f) * (kTrack - kHandle - 16), 0});
  });

  auto& scroller = canvas.engine().CreateObject("ScrollBarMoveHorizontal", &canvas).AddComponent<ScrollBarMoveHorizontal>();
  scroller.Horizonal = &bar;
  scroller.speed = kPageStep;
  const engine::Ref<ScrollBarMoveHorizontal> ref(&scroller);
  // The script gets both arrow objects as well as their presses. They are made after it because
  // their handlers need a reference to it.
  scroller.FBtimage = &AddButton(canvas, "FBtimage", "ui.btn.arrow.right", {{0.5f, 0}, {160, 170}, {330, 300}}, [ref] {
                         if (ScrollBarMoveHorizontal* s = ref.Get()) s->ForwardbtnAction();
                       }).gameObject();
  scroller.backBtimage = &AddButton(canvas, "backBtimage", "ui.btn.arrow.left", {{0.5f, 0}, {160, 170}, {-330, 300}}, [ref] {
                           if (ScrollBarMoveHorizontal* s = ref.Get()) s->BackbtnAction();
                         }).gameObject();
}

void AddTop(GameObject& canvas, DressUpSelectionScript& screen) {
  AddText(canvas, "Title", "Dress-Up Studio", 84, {{0.5f, 1}, {1000, 120}, {0, -420}}).color = kWhite;
  screen._CoinsText = &AddCoinCounter(canvas, {{0.5f, 1}, {320, 96}, {0, kTopRow}});

  const engine::Ref<DressUpSelectionScript> ref(&screen);
  // The opening button goes through the screen script's SettingMethod, and the script keeps the
  // panel in SettingObj.
  screen.SettingObj = AddSettingsPanelOpenedBy(canvas, On(ref, [](DressUpSelectionScript& s) { s.SettingMethod(); }));
  // The settings button is found by name and moved down to the top row, level with the coins and
  // home. If the name changes, the button stays where the panel builder put it.
  if (GameObject* button = canvas.FindChild("SettingMethod"))
    if (auto* rt = button->GetComponent<engine::RectTransform>()) rt->SetAnchoredPosition({-120, kTopRow});
  // Home does what the settings panel's home does.
  GameObject* settings = canvas.FindChild("SoundSetting");
  // Empty when the panel or its script is not found; the home button then does nothing.
  const engine::Ref<shell::SoundSetting> setting(settings ? settings->GetComponent<shell::SoundSetting>() : nullptr);
  AddButton(canvas, "HomeMethod", "ui.btn.home", {{0, 1}, {170, 186}, {120, kTopRow}}, [setting] {
    if (shell::SoundSetting* s = setting.Get()) s->HomeMethod();
  });

  // Added to the canvas last, so that it lies over the cards and the top row.
  screen.NotEnough = &AddNotEnoughNotice(canvas, {0, 0});
}
}  // namespace

// The backdrop comes first so that everything else is drawn over it. The script has to exist
// before AddList and AddTop, which fill its fields and bind buttons to it.
void BuildSelectionScene(engine::Engine& e) {
  AddSoundPlayers(e);
  GameObject& canvas = engine::CreateCanvas(e, "Canvas");
  AddBackdrop(canvas, "Background", "bg.menu");
  auto& screen = e.CreateObject("DressUpSelectionScript").AddComponent<DressUpSelectionScript>();
  AddList(canvas, screen);
  AddTop(canvas, screen);
}

}  // namespace scenes
