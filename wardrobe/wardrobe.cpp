#include "wardrobe/wardrobe.h"

#include <string>

#include <fmt/format.h>

#include "makeover/tool_drag.h"
#include "platform/engine/engine.h"
#include "platform/engine/physics.h"
#include "platform/engine/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "services/ads_manager.h"
#include "shell/sound_mnager.h"
#include "shell/store.h"
#include "wardrobe/categories.h"

namespace wardrobe {

namespace {
using engine::Ease;
using makeover::SetOn;
using shell::Category;
using shell::SoundMnager;

constexpr float kSlide = 1;
constexpr float kBrushSlide = 0.2f;
const engine::Vec3 kBrushStart{4.52f, -1, 0};  // world, just off the right edge
const engine::Vec3 kBrushReady{1.3f, -1, 0};   // local, by the cheek

template <class T>
bool Holds(const std::vector<T>& list, int index) {
  return index >= 0 && static_cast<size_t>(index) < list.size();
}

void SetImageSprite(const engine::ObjectRef& o, const std::string& sprite) {
  engine::GameObject* obj = o.Get();
  if (!obj) return;
  if (auto* img = obj->GetComponent<engine::Image>()) img->sprite = sprite;
}

// Every button shows the plain frame, the chosen one the selected frame.
void MarkChosen(const std::vector<engine::ObjectRef>& buttons, int index, const std::string& selected,
                const std::string& unselected) {
  for (const engine::ObjectRef& b : buttons) SetImageSprite(b, unselected);
  SetImageSprite(buttons[static_cast<size_t>(index)], selected);
}

void ShowOnly(const std::vector<engine::ObjectRef>& items, int index) {
  for (const engine::ObjectRef& item : items) SetOn(item, false);
  SetOn(items[static_cast<size_t>(index)], true);
}
}  // namespace

WardrobeLevel::WardrobeLevel(makeover::LevelRules level, WardrobeRules wardrobe)
    : MakeoverLevel(level), wardrobe_(wardrobe) {}

makeover::Then WardrobeLevel::After(std::function<void(WardrobeLevel&)> fn) {
  const engine::Ref<WardrobeLevel> self(this);
  return [self, fn = std::move(fn)] {
    if (WardrobeLevel* w = self.Get()) fn(*w);
  };
}

void WardrobeLevel::Trace(const std::string& line) { engine().log().Info(line); }

void WardrobeLevel::EyeMethod(int index) { Choose(Category::Eyes, index); }
void WardrobeLevel::EyeBrowMethod(int index) { Choose(Category::EyeBrows, index); }
void WardrobeLevel::LipsMethod(int index) { Choose(Category::Lips, index); }
void WardrobeLevel::HairsMethod(int index) { Choose(Category::Hairs, index); }
void WardrobeLevel::ShirtMethod(int index) { Choose(Category::Shirts, index); }
void WardrobeLevel::PentsMethod(int index) { Choose(Category::Pants, index); }
void WardrobeLevel::SocksMethod(int index) { Choose(Category::Socks, index); }
void WardrobeLevel::ShoesMethod(int index) { Choose(Category::Shoes, index); }
void WardrobeLevel::CapMethod(int index) { Choose(Category::Caps, index); }
void WardrobeLevel::EaringMethod(int index) { Choose(Category::Earrings, index); }
void WardrobeLevel::BagMethod(int index) { Choose(Category::Bags, index); }
void WardrobeLevel::NecklaceMethod(int index) { Choose(Category::Necklace, index); }
void WardrobeLevel::UmbrellaMethod(int index) { Choose(Category::Umbrella, index); }
void WardrobeLevel::WingsMethod(int index) { Choose(Category::Wings, index); }

void WardrobeLevel::Choose(Category category, int index) {
  const CategorySpec& spec = Spec(category);
  const shell::CategoryRow& row = spec.Row();
  const auto& items = this->*spec.items;
  const auto& buttons = this->*spec.buttons;
  if (!Holds(items, index) || !Holds(buttons, index)) {
    engine().log().Error(fmt::format("wardrobe: {}({}) is outside {} ({} items) or {} ({} buttons)", row.method, index,
                                     row.items, items.size(), row.buttons, buttons.size()));
    return;
  }
  if (row.owesInterstitial && !showAD) showAD = true;
  this->*spec.remembered = index;
  HideBasePart(category);
  shell::PlaySound(&SoundMnager::buttonClick);
  MarkChosen(buttons, index, SelectedImage, UnselectedImage);
  makeover::PlayParticles(StarParticle);
  ShowOnly(items, index);
  shell::PlaySound(&SoundMnager::SparkleSounds);
  SlideForward(kForwardIn, category == Category::Eyes ? wardrobe_.eyesForwardSlide : kSlide);
  shell::WriteInt(shell::SelectionKey(wardrobe_.selectionCharacter, category), index);
  SetStepFlags(category);
}

void WardrobeLevel::HideBasePart(Category category) {
  if (engine::GameObject* base = Spec(category).BasePart(*this)) base->SetActive(false);
}

void WardrobeLevel::SetStepFlags(Category category) {
  const CategorySpec& spec = Spec(category);
  int& flag = this->*spec.StepFlag();
  switch (spec.Row().stepEnd) {
    case shell::StepEnd::Clear: flag = 0; break;
    case shell::StepEnd::Arm: flag = 1; break;
    case shell::StepEnd::ArmOnOwnPanel:
      if (SelectionCounter == static_cast<int>(category)) flag = 1;
      break;
  }
  if (spec.Row().clearsGates) ThiredCounter = FifthCounter = sixthcounter = 0;
}

void WardrobeLevel::BlushMethod(int index) {
  // Painted, a press puts on a finished blush item; before that it gives the brush a shape.
  const bool painted = StartChose;
  if (!Holds(AllBlushBtn, index) || !(painted ? Holds(AllBlush, index) : Holds(AllEyeBrowSprite, index))) {
    engine().log().Error(fmt::format("wardrobe: BlushMethod({}) is outside AllBlushBtn ({}) or {} ({})", index,
                                     AllBlushBtn.size(), painted ? "AllBlush" : "AllEyeBrowSprite",
                                     painted ? AllBlush.size() : AllEyeBrowSprite.size()));
    return;
  }
  StopBlush = false;
  if (engine::GameObject* brush = BlushTool.Get()) brush->transform.SetPosition(kBrushStart);
  shell::PlaySound(&SoundMnager::buttonClick);
  MarkChosen(AllBlushBtn, index, SelectedImage, UnselectedImage);
  if (painted) {
    if (wardrobe_.logBlush) Trace("BBB");
    HideBasePart(Category::Blush);
    ShowOnly(AllBlush, index);
    shell::PlaySound(&SoundMnager::SparkleSounds);
    SlideForward(kForwardIn, kSlide);
    shell::WriteInt(shell::SelectionKey(wardrobe_.selectionCharacter, Category::Blush), index);
    makeover::PlayParticles(StarParticle);
    SetStepFlags(Category::Blush);
    return;
  }
  if (engine::GameObject* blush = BlushObj.Get()) {
    if (auto* sr = blush->GetComponent<engine::SpriteRenderer>()) {
      sr->color = {1, 1, 1, 0};
      sr->sprite = AllEyeBrowSprite[static_cast<size_t>(index)];
    }
  }
  makeover::LocalMove(BlushTool, kBrushReady, kBrushSlide, Ease::Linear, After([](WardrobeLevel& w) {
                        engine::GameObject* brush = w.BlushTool.Get();
                        if (!brush) return;
                        if (!brush->GetComponent<makeover::ToolDrag>()) brush->AddComponent<makeover::ToolDrag>();
                        if (!brush->GetComponent<engine::BoxCollider>()) brush->AddComponent<engine::BoxCollider>();
                        w.StopBlush = true;
                        if (w.wardrobe_.logBlush) w.Trace("A");
                      }));
}

void WardrobeLevel::BgsMethod(int index) {
  if (!Holds(AllBgBtn, index) || !Holds(AllBGSprite, index)) {
    engine().log().Error(fmt::format("wardrobe: BgsMethod({}) is outside AllBgBtn ({}) or AllBGSprite ({})", index,
                                     AllBgBtn.size(), AllBGSprite.size()));
    return;
  }
  bgsMethodID = index;
  HideBasePart(Category::Backgrounds);
  shell::PlaySound(&SoundMnager::buttonClick);
  for (const engine::ObjectRef& b : AllBgBtn) SetImageSprite(b, UnselectedImage);
  makeover::PlayParticles(StarParticle);
  shell::PlaySound(&SoundMnager::SparkleSounds);
  SetImageSprite(AllBgBtn[static_cast<size_t>(index)], SelectedImage);
  SetImageSprite(BG, AllBGSprite[static_cast<size_t>(index)]);
  SlideForward(kForwardIn, kSlide);
  shell::WriteInt(shell::SelectionKey(wardrobe_.selectionCharacter, Category::Backgrounds), index);
  SetStepFlags(Category::Backgrounds);
}

void WardrobeLevel::showTaskAD() {
  if (!showAD) return;
  if (wardrobe_.taskInterstitial) services::WithAds([](services::AdsManager& ads) { ads.ShowInterstitialAd(); });
  showAD = false;
}

void WardrobeLevel::ShowButtonsIfAnyChosen() {
  for (int c = 0; c < shell::kCategoryCount; ++c) {
    if (!shell::Has(shell::SelectionKey(wardrobe_.selectionCharacter, static_cast<Category>(c)))) continue;
    WardrobeButtonsIn();
    return;
  }
}

void BindButtons(WardrobeLevel& level) {
  const engine::Ref<WardrobeLevel> ref(&level);
  const auto bind = [&ref](const engine::ObjectRef& button, std::function<void(WardrobeLevel&)> op) {
    engine::GameObject* b = button.Get();
    auto* bt = b ? b->GetComponent<engine::Button>() : nullptr;
    if (!bt) return;
    bt->AddListener([ref, op = std::move(op)] {
      if (WardrobeLevel* w = ref.Get()) op(*w);
    });
  };
  for (const CategorySpec& spec : Categories()) {
    const auto& buttons = level.*spec.buttons;
    for (size_t i = 0; i < buttons.size(); ++i)
      bind(buttons[i], [op = spec.op, i = static_cast<int>(i)](WardrobeLevel& w) { (w.*op)(i); });
  }
  bind(level.RightBtn5, [](WardrobeLevel& w) {
    w.SelectionMethod(0);
    w.showTaskAD();
  });
  bind(level.LeftBtn1, [](WardrobeLevel& w) { w.SelectionMethod(1); });
}

}  // namespace wardrobe
