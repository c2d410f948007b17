#include "levels/dress_up_character_manager_script.h"

#include "menus/dress_up_selection_script.h"
#include "platform/engine/engine.h"
#include "platform/engine/sprite_renderer.h"
#include "services/ads_manager.h"
#include "shell/keys.h"
#include "shell/scene_flow.h"
#include "shell/sound_mnager.h"
#include "shell/store.h"

namespace levels {

namespace {
using menus::DressUpSelectionScript;

engine::SpriteRenderer* Renderer(const engine::ObjectRef& ref) {
  engine::GameObject* o = ref.Get();
  return o ? o->GetComponent<engine::SpriteRenderer>() : nullptr;
}

void Dress(engine::SpriteRenderer* sr, const std::string& sprite, engine::Color color) {
  if (!sr) return;
  sr->sprite = sprite;
  sr->color = color;
}

void Tint(const engine::ObjectRef& ref, engine::Color color) {
  if (engine::SpriteRenderer* sr = Renderer(ref)) sr->color = color;
}

template <class T>
bool Covers(const std::vector<T>& list, int i) {
  return i >= 0 && static_cast<size_t>(i) < list.size();
}
}  // namespace

DressUpCharacterManagerScript::DressUpCharacterManagerScript() : LevelScript(StudioPreset()) {}

void DressUpCharacterManagerScript::Start() {
  WardrobeLevel::Start();
  DressForLevel();
  coins.CoinsValue = shell::Coins();
  ShowCoins();
}

void DressUpCharacterManagerScript::ShowCoins() {
  if (engine::Text* t = coins._CoinsText.Get()) t->text = std::to_string(coins.CoinsValue);
}

bool DressUpCharacterManagerScript::CoversLevel(int level) const {
  return Covers(DefaultHairsFront, level) && Covers(DefaultHairsBack, level) && Covers(RoughHairs, level) &&
         Covers(CharacterBody, level) && Covers(ApplyColor, level);
}

// A level the lists do not cover (a store written elsewhere, a longer selection screen) is
// played as level 0 rather than read past the lists' ends.
void DressUpCharacterManagerScript::DressForLevel() {
  level_ = shell::ReadInt(shell::keys::LevelNumber);
  engine().log().Info("LevelNumber:" + std::to_string(level_));
  if (!CoversLevel(level_)) {
    engine().log().Error("studio: no level " + std::to_string(level_) + " in the per-level lists, playing level 0");
    level_ = 0;
    if (!CoversLevel(level_)) return;
  }
  const auto at = static_cast<size_t>(level_);
  const engine::Color hair = ApplyColor[at];
  engine::GameObject* front = Hair.Get();
  Dress(Renderer(Hair), DefaultHairsFront[at], hair);
  if (front && front->ChildCount() > 0) Dress(front->Child(0)->GetComponent<engine::SpriteRenderer>(), DefaultHairsBack[at], hair);
  const int colours = static_cast<int>(ApplyColor.size());
  _randomValue1 = engine().random().Range(0, colours);
  _randomValue2 = engine().random().Range(0, colours);
  Tint(Shirt, ApplyColor[static_cast<size_t>(_randomValue1)]);
  Tint(Pent, ApplyColor[static_cast<size_t>(_randomValue2)]);
  if (engine::SpriteRenderer* body = Renderer(CharacterBodyShape)) body->sprite = CharacterBody[at];
  Dress(Renderer(RoughHair), RoughHairs[at], hair);
  if (engine::ParticleSystem* cut = CutHairparticle.Get()) cut->startColor = hair;
}

void DressUpCharacterManagerScript::CompleteGamePlay() {
  FinalPose();
  PayForTheLevel();
  services::WithAds([](services::AdsManager& ads) { ads.ShowBannerBottom(); });
}

// 500 for every finished level, and 500 more the first time.
void DressUpCharacterManagerScript::PayForTheLevel() {
  if (shell::ReadInt(shell::keys::newGame) != shell::kUnlocked) {
    shell::AddCoins(kLevelPay);
    shell::WriteInt(shell::keys::newGame, shell::kUnlocked);
  }
  coins.CoinsValue = shell::AddCoins(kLevelPay);
  ShowCoins();
}

// The counter rises by 1 modulo the overlays of the selection screen last started: by 1, or
// by 0 with a single overlay. With none (an empty list) it stays; when no selection screen
// started in this run the finished level still counts one.
void DressUpCharacterManagerScript::NextButton() {
  const int overlays = DressUpSelectionScript::LastLockedLevelCount();
  if (overlays != 0) DressUpSelectionScript::RaiseTotalLockedLevels(overlays < 0 ? 1 : 1 % overlays);
  shell::PlaySound(&shell::SoundMnager::buttonClick);
  LeaveFor(shell::scene::SelectionScene);
}

void DressUpCharacterManagerScript::Check() { ShowButtonsIfAnyChosen(); }

void DressUpCharacterManagerScript::showInt() {
  services::WithAds([](services::AdsManager& ads) { ads.ShowInterstitialAd(); });
}

using shell::Category;
void DressUpCharacterManagerScript::CoinEyeMethod(int index) { coins.Buy(*this, Category::Eyes, index); }
void DressUpCharacterManagerScript::CoinEyeMethod() { coins.Complete(*this, Category::Eyes); }
void DressUpCharacterManagerScript::CoinEyeBrowMethod(int index) { coins.Buy(*this, Category::EyeBrows, index); }
void DressUpCharacterManagerScript::CoinEyeBrowMethod() { coins.Complete(*this, Category::EyeBrows); }
void DressUpCharacterManagerScript::CoinlipsMethod(int index) { coins.Buy(*this, Category::Lips, index); }
void DressUpCharacterManagerScript::CoinLipsMethod() { coins.Complete(*this, Category::Lips); }
void DressUpCharacterManagerScript::CoinHairsMethod(int index) { coins.Buy(*this, Category::Hairs, index); }
void DressUpCharacterManagerScript::CoinHairsMethod() { coins.Complete(*this, Category::Hairs); }
void DressUpCharacterManagerScript::CoinShirtMethod(int index) { coins.Buy(*this, Category::Shirts, index); }
void DressUpCharacterManagerScript::CoinShirtMethod() { coins.Complete(*this, Category::Shirts); }
void DressUpCharacterManagerScript::CoinPentsMethod(int index) { coins.Buy(*this, Category::Pants, index); }
void DressUpCharacterManagerScript::CoinPentsMethod() { coins.Complete(*this, Category::Pants); }
void DressUpCharacterManagerScript::CoinSockMethod(int index) { coins.Buy(*this, Category::Socks, index); }
void DressUpCharacterManagerScript::CoinSockMethod() { coins.Complete(*this, Category::Socks); }
void DressUpCharacterManagerScript::CoinShoesMethod(int index) { coins.Buy(*this, Category::Shoes, index); }
void DressUpCharacterManagerScript::CoinShoesMethod() { coins.Complete(*this, Category::Shoes); }
void DressUpCharacterManagerScript::CoinCapsMethod(int index) { coins.Buy(*this, Category::Caps, index); }
void DressUpCharacterManagerScript::CoinCapsMethod() { coins.Complete(*this, Category::Caps); }
void DressUpCharacterManagerScript::CoinBagMethod(int index) { coins.Buy(*this, Category::Bags, index); }
void DressUpCharacterManagerScript::CoinBagMethod() { coins.Complete(*this, Category::Bags); }

}  // namespace levels
