// What the dress-up studio adds to the shared level: the character's per-level hair, body and
// colours for the controller to choose from, the coin counter under the progress bar, coin
// lock icons on the coin items (their buttons buy instead of choosing), the not-enough
// notice, and a daily gift button on seven clothes panels with the notice they pop up.
#include <array>

#include "art/kit/kit.h"
#include "art/kit/rig.h"
#include "levels/dress_up_character_manager_script.h"
#include "levels/get_daily_reward_script.h"
#include "platform/engine/particles.h"
#include "scenes/level_builder.h"
#include "scenes/ui_builder.h"
#include "shell/check_reward.h"
#include "shell/item_locks.h"
#include "shell/keys.h"
#include "wardrobe/categories.h"

namespace scenes::level {

namespace {
using engine::GameObject;
using engine::Vec2;
using levels::DressUpCharacterManagerScript;
using shell::Category;

const engine::Color kWhite = engine::Color::Hex(0xFFFFFF);
constexpr float kLockSize = 52;

// Each pass pushes one name onto each of the four lists, so they stay the same length and index n
// in any of them belongs to level n. A push left out of one list would shift its later levels
// against the others.
void AddLevelLooks(DressUpCharacterManagerScript& s) {
  for (int level = 0; level < art::kit::kStudioLevels; ++level) {
    s.DefaultHairsFront.push_back(art::kit::StudioName(level, "hair.front"));
    s.DefaultHairsBack.push_back(art::kit::StudioName(level, "hair.back"));
    s.RoughHairs.push_back(art::kit::StudioName(level, "hair.untidy"));
    s.CharacterBody.push_back(art::kit::StudioName(level, "body"));
  }
  // One colour per table entry in table order, so an index into ApplyColor is also an index into
  // kApplyColors.
  for (uint32_t rgb : art::rig::kApplyColors) s.ApplyColor.push_back(engine::Color::Hex(rgb));
}

// Character1 must be set before this runs; without it neither the body shape nor the particles are
// filled in.
void AddCharacterParts(LevelBuild& b, DressUpCharacterManagerScript& s) {
  GameObject* ch = s.Character1.Get();
  if (!ch) return;
  s.CharacterBodyShape = ch->FindChild("Body");
  GameObject& cut = b.e.CreateObject("CutHairparticle", ch);
  // The particles are a child of the character, so the hair's centre is converted to rig-local
  // units first.
  cut.transform.localPosition = RigLocal(art::rig::kUntidyHair.center);
  auto& particles = cut.AddComponent<engine::ParticleSystem>();
  particles.sprite = "fx.hair.lock";
  s.CutHairparticle = &particles;
}

void AddCoins(LevelBuild& b, DressUpCharacterManagerScript& s) {
  s.coins._CoinsText = &AddCoinCounter(*b.hud, {{1, 1}, {300, 96}, {-190, -440}});
  s.coins.NotEnough = &AddNotEnoughNotice(*b.hud, {0, 200});
}

// A coin lock on each coin item's button; the button hands its icon over and buys the item.
void AddCoinLocks(DressUpCharacterManagerScript& s) {
  for (const shell::CategoryRow& category : shell::kCategories) {
    // A category that sells nothing for coins has no row and is passed over.
    const shell::CoinRow* row = shell::CoinItems(category.category);
    if (!row) continue;
    // The wardrobe panels fill this list with one button per item, so it must be complete by now
    // and the item number is its index.
    const std::vector<engine::ObjectRef>& buttons = s.*wardrobe::Spec(category.category).buttons;
    for (int k = 0; k < row->count; ++k) {
      const int item = row->items[static_cast<size_t>(k)];
      // With 9 buttons, items 0 to 8 pass and item 9 is skipped.
      if (item < 0 || static_cast<size_t>(item) >= buttons.size()) continue;
      GameObject* button = buttons[static_cast<size_t>(item)].Get();
      if (!button) continue;
      const std::string name = std::string(category.buttons) + "[" + std::to_string(item) + "]CoinLock";
      GameObject& icon = AddImage(*button, name, "ui.lock.coin", {{1, 1}, {kLockSize, kLockSize}, {-8, -8}}).gameObject();
      // The icon covers part of the button, so it must let presses through to it.
      icon.GetComponent<engine::Image>()->raycastTarget = false;
      AddText(icon, name + "Price", std::to_string(category.coinPrice), 24, {{0.5f, 0}, {90, 30}, {0, -14}});
      // The id is the coin prefix alone, without the unlock suffix that the ad locks append.
      auto& watcher = icon.AddComponent<shell::checkReward>();
      watcher.idName = std::string(category.coinPrefix);
      watcher.methodID = item;
      watcher.obj = &icon;
      // Icons are stored in the order they are made, not by item number: a row of items 3 and 7
      // puts item 7's icon at index 1, or at index 0 if item 3 has no button.
      s.coins.locked[static_cast<size_t>(category.category)].push_back(&icon);
      auto* bt = button->GetComponent<engine::Button>();
      if (!bt) continue;
      // This clears only what is bound so far; a listener added afterwards would run along with
      // the purchase.
      bt->RemoveAllListeners();
      const engine::Ref<DressUpCharacterManagerScript> ref(&s);
      const engine::ObjectRef iconRef(&icon);
      const Category c = category.category;
      // The captures are copies and weak-style references, as the loop's locals are gone by the
      // time of a press. If the studio or the icon no longer exists, the press does nothing.
      bt->AddListener([ref, iconRef, c, item] {
        DressUpCharacterManagerScript* studio = ref.Get();
        engine::GameObject* lock = iconRef.Get();
        if (!studio || !lock) return;
        // Buy receives only the category and item, so the icon has to be handed over separately,
        // before it.
        studio->getBtn2(*lock);
        studio->coins.Buy(*studio, c, item);
      });
    }
  }
}

// The seven gift buttons sit in the title band of their panels.
void AddDailyGifts(LevelBuild& b, DressUpCharacterManagerScript& s) {
  GameObject& holder = b.e.CreateObject("GetDailyRewardScript", b.hud);
  auto& gifts = holder.AddComponent<levels::GetDailyRewardScript>();
  engine::Image& notice = AddImage(*b.hud, "DailyRewardText", "ui.panel.notice", {{0.5f, 0.5f}, {860, 220}, {0, 420}});
  notice.sliced = true;
  notice.raycastTarget = false;
  AddText(notice.gameObject(), "DailyRewardWords", "Claim the daily gift on the main screen!", 40, {{0.5f, 0.5f}, {780, 140}, {0, 4}});
  // Zero scale keeps the notice out of sight while its object stays active.
  notice.gameObject().transform.localScale = {0, 0, 0};
  gifts.DailyRewardText = &notice.gameObject();
  using G = levels::GetDailyRewardScript;
  // The category picks the panel and the method is what its gift calls, so a new gift needs a pair
  // here and a larger array size.
  const std::array<std::pair<Category, void (G::*)()>, 7> buttons{{
      {Category::Hairs, &G::HairsMethod},
      {Category::Shirts, &G::DressMethod},
      {Category::Pants, &G::ShortsMethod},
      {Category::Socks, &G::SocksMethod},
      {Category::Shoes, &G::ShoeMethod},
      {Category::Caps, &G::CapMEthood},
      {Category::Earrings, &G::EaringMethod},
  }};
  const engine::Ref<G> ref(&gifts);
  for (const auto& [category, op] : buttons) {
    // Panels are pushed in category order, so the category's number is the index; the list must be
    // filled before this point.
    GameObject* panel = s.AllSelectionOption[static_cast<size_t>(category)].Get();
    if (!panel) continue;
    // The method pointer is copied by name because C++17 does not let a lambda capture a
    // structured binding directly.
    AddButton(*panel, std::string(shell::Row(category).title) + "Gift", "calendar.gift", {{1, 1}, {96, 96}, {-70, -46}},
              [ref, op = op] {
                if (G* g = ref.Get()) (g->*op)();
              });
  }
}
}  // namespace

// Turns a rig layer into a sprite name. Layers shared by all levels are answered first and ignore
// the level: "shirt" gives "studio.shirt" at level 0 and level 3 alike. Any other layer, such as
// "hair.front", falls through to the level's own name.
std::string StudioLook(int level, std::string_view layer) {
  using art::kit::ItemName;
  if (layer == "head") return "";
  if (layer == "pants" || layer == "shirt" || layer == "shoes") return "studio." + std::string(layer);
  if (layer == "eyes") return ItemName("eyes", 0);
  if (layer == "eyebrows") return ItemName("eyebrows", 0);
  if (layer == "lips") return ItemName("lips", 0);
  if (layer == "lips.smile") return ItemName("lips", 5);
  return art::kit::StudioName(level, layer);
}

// Needs the HUD, the panels and their item buttons in place, since the steps below attach to them.
// A level without the studio component is left unchanged.
void FinishStudio(LevelBuild& b) {
  auto* studio = b.level.gameObject().GetComponent<DressUpCharacterManagerScript>();
  if (!studio) return;
  AddLevelLooks(*studio);
  AddCharacterParts(b, *studio);
  AddCoins(b, *studio);
  AddCoinLocks(*studio);
  AddDailyGifts(b, *studio);
}

}  // namespace scenes::level
