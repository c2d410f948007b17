// The seventeen wardrobe panels in category order, parked below the screen: bottom sheets
// that rise to mainPosition, each a card with a title tab and a grid of item buttons (a
// frame that shows the chosen state, the item's thumbnail inside). The level binds the
// buttons to the wardrobe once the lists are complete.
#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "art/kit/kit.h"
#include "makeover/custom_anim.h"
#include "platform/engine/camera.h"
#include "scenes/level_builder.h"
#include "scenes/ui_builder.h"
#include "wardrobe/categories.h"

namespace scenes::level {

namespace {
using engine::GameObject;
using engine::Vec2;
using makeover::MakeoverLevel;
using wardrobe::WardrobeLevel;

constexpr int kColumns = 9;
constexpr float kCell = 106, kPitch = 112, kRowPitch = 114;
// The card hangs from its top edge down to the screen's bottom; its items keep above the
// bottom banner's 150 px and its top below the forward and back buttons.
constexpr float kRestTop = 1320;     // reference pixels from the top of the screen
constexpr float kBannerClear = 150;  // the bottom strip kept free of items
constexpr Vec2 kPanelSize{1064, engine::Camera::kReferenceHeight - kRestTop};
constexpr Vec2 kMainPosition{0, engine::Camera::kReferenceHeight / 2 - kRestTop};  // the top edge at rest
constexpr float kHeader = 74;  // the card's title band
// The middle of the band between the title and the bottom strip, from the card's centre.
constexpr float kGridCentre = kPanelSize.y / 2 - (kHeader + kPanelSize.y - kBannerClear) / 2;

// A small bounce when the panel settles: its "move" animation.
void AddMoveAnimation(GameObject& panel) {
  auto& anim = panel.AddComponent<makeover::TweenAnimation>();
  const engine::TweenValue rest{1, 1, 1}, big{1.03f, 1.03f, 1};
  anim.steps.push_back({"move", engine::TweenProperty::Scale, big, rest, 0.12f, 0, engine::Ease::OutQuad, {}});
  anim.steps.push_back({"move", engine::TweenProperty::Scale, rest, std::nullopt, 0.2f, 0.12f, engine::Ease::OutQuad, {}});
  panel.AddComponent<makeover::customAnim>().anim = &anim;
}

GameObject& Panel(LevelBuild& b, int index, const std::string& title) {
  GameObject& panel = Element(*b.hud, "AllSelectionOption[" + std::to_string(index) + "]", {{0.5f, 0.5f}, kPanelSize, {}});
  auto* rt = panel.GetComponent<engine::RectTransform>();
  rt->pivot = {0.5f, 1};  // hangs from its top edge, so parked it is wholly below the screen
  rt->SetAnchoredPosition(MakeoverLevel::kPanelParked);
  engine::Image& card = AddImage(panel, "Card", "ui.panel.wardrobe", {{0.5f, 0.5f}, kPanelSize, {}});
  card.sliced = true;
  AddText(panel, "Title", title, 44, {{0.5f, 1}, {600, kHeader}, {0, -kHeader / 2 + 4}});
  AddMoveAnimation(panel);
  return panel;
}

// Button i of count in a grid of up to kColumns, rows centred in the panel.
Vec2 Cell(int i, int count) {
  const int rows = (count + kColumns - 1) / kColumns;
  const int columns = (count + rows - 1) / rows;
  const int row = i / columns, column = i % columns;
  const int inRow = std::min(columns, count - row * columns);
  return {(static_cast<float>(column) - static_cast<float>(inRow - 1) / 2) * kPitch,
          (static_cast<float>(rows - 1) / 2 - static_cast<float>(row)) * kRowPitch + kGridCentre};
}

void AddButtons(LevelBuild& b, GameObject& panel, const wardrobe::CategorySpec& spec, const std::vector<std::string>& thumbs) {
  WardrobeLevel& l = b.level;
  const int count = static_cast<int>(thumbs.size());
  for (int i = 0; i < count; ++i) {
    const std::string name = std::string(spec.Row().buttons) + "[" + std::to_string(i) + "]";
    GameObject& button = AddButton(panel, name, l.UnselectedImage, {{0.5f, 0.5f}, {kCell, kCell}, Cell(i, count)}, {}).gameObject();
    engine::GameObject& thumb = b.e.CreateObject(name + "Thumb", &button);
    thumb.AddComponent<engine::RectTransform>().Stretch(10, 10, 10, 10);
    thumb.AddComponent<engine::Image>(thumbs[static_cast<size_t>(i)]).raycastTarget = false;
    (l.*spec.buttons).push_back(&button);
  }
}
}  // namespace

void BuildWardrobe(LevelBuild& b) {
  WardrobeLevel& l = b.level;
  l.SelectedImage = "ui.item.frame.selected";
  l.UnselectedImage = "ui.item.frame";
  l.mainPosition = &Element(*b.hud, "mainPosition", {{0.5f, 0.5f}, {10, 10}, kMainPosition});
  for (const wardrobe::CategorySpec& spec : wardrobe::Categories()) {
    const shell::CategoryRow& row = spec.Row();
    GameObject& panel = Panel(b, static_cast<int>(row.category), std::string(row.title));
    l.AllSelectionOption.push_back(&panel);
    std::vector<std::string> thumbs;
    for (int i = 0; i < row.itemCount; ++i) {
      if (spec.items) {
        thumbs.push_back(art::kit::ItemThumbName(row.family, i));
        continue;
      }
      l.AllBGSprite.push_back(fmt::format("bg.{:02}", i));
      thumbs.push_back(fmt::format("bg.{:02}.thumb", i));
    }
    AddButtons(b, panel, spec, thumbs);
  }
}

}  // namespace scenes::level
