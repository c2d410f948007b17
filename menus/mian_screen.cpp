#include "menus/mian_screen.h"

#include <array>
#include <functional>

#include "menus/link_opener.h"
#include "platform/engine/engine.h"
#include "platform/engine/physics.h"
#include "platform/ui/image.h"
#include "services/ads_manager.h"
#include "shell/keys.h"
#include "shell/loading_script.h"
#include "shell/scene_flow.h"
#include "shell/sound_mnager.h"
#include "platform/engine/instance.h"
#include "shell/ad_placements.h"
#include "shell/store.h"

namespace menus {

namespace {
// Process-long: whether the country bar has opened by itself.
struct MainScreenStatics {
  bool countryBarShown = false;
};

MainScreenStatics& Statics() { return engine::Engine::Current().Statics<MainScreenStatics>(); }

const engine::Color kLockedColor{0, 0, 0, 1};
const engine::Color kOpenColor{1, 1, 1, 1};

void Click() { shell::PlaySound(&shell::SoundMnager::buttonClick); }

void Colour(engine::GameObject& o, const engine::Color& colour) {
  for (engine::Image* image : o.GetComponents<engine::Image>()) image->color = colour;
  for (size_t i = 0; i < o.ChildCount(); ++i)
    if (engine::GameObject* child = o.Child(i)) Colour(*child, colour);
}

// A card's look and whether the selection zone can see it. The picture may be drawn in
// layers, so every image of the card takes the colour.
void SetCardOpen(const engine::ObjectRef& card, bool open) {
  engine::GameObject* o = card.Get();
  if (!o) return;
  if (auto* collider = o->GetComponent<engine::BoxCollider>()) collider->SetEnabled(open);
  Colour(*o, open ? kOpenColor : kLockedColor);
}

const engine::ObjectRef* At(const std::vector<engine::ObjectRef>& list, int index) {
  if (index < 0 || static_cast<size_t>(index) >= list.size()) return nullptr;
  return &list[static_cast<size_t>(index)];
}

void SetInteractable(const engine::Ref<engine::Button>& button, bool on) {
  if (engine::Button* b = button.Get()) b->interactable = on;
}

// The wheel's start action: nothing happens when a spin begins.
const engine::SpinWheel::StartAction& DoNothing() {
  static const engine::SpinWheel::StartAction action = [] {};
  return action;
}

bool IsCharacterNumber(int n) { return n >= 1 && n <= MianScreen::kCharacters; }
}  // namespace

MianScreen* MianScreen::instance() { return engine::Instance<MianScreen>::Get(); }

bool& MianScreen::id() { return Statics().countryBarShown; }

void MianScreen::Start() {
  engine::Instance<MianScreen>::Set(*this);
  if (shell::ReadInt(shell::keys::Game) == 0) shell::WriteInt(shell::keys::Game, 1);
  shell::PayOwedInterstitial();
  ShowCharacters();
  if (id()) {
    countryName.SetActive(false);
  } else {
    countryName.SetActive(true);
    id() = true;
  }
  services::WithAds([](services::AdsManager& ads) { ads.ShowBannerBottom(); });
  value1 = 1;
  CoinsValue = shell::Coins();
  SetCoinsText(CoinsValue);
}

void MianScreen::ShowCharacters() {
  // The reset counts the arrows' list and touches the start list; both hold the same cards.
  for (size_t i = 0; i < allCharacters.size() && i < AllCharacters.size(); ++i) {
    SetCardOpen(AllCharacters[i], false);
    AllCharacters[i].SetActive(false);
  }
  const int selected = shell::ReadInt(shell::keys::selectedCharacter);
  const std::array<const shell::Key*, kCharacters> marks{&shell::keys::characterUnlocked1, &shell::keys::characterUnlocked2,
                                                         &shell::keys::characterUnlocked3};
  for (int i = 0; i < kCharacters; ++i) {
    const engine::ObjectRef* card = At(AllCharacters, i);
    if (!card || shell::ReadInt(*marks[static_cast<size_t>(i)]) != shell::kUnlocked) continue;
    SetCardOpen(*card, true);
    if (selected != i) continue;
    if (i > 0) iD = i;  // the first card leaves iD where it was
    card->SetActive(true);
  }
}

void MianScreen::allOff() {
  for (const engine::ObjectRef& card : allCharacters) card.SetActive(false);
}

void MianScreen::RightMethod() {
  Click();
  if (iD >= kCharacters - 1 || !At(allCharacters, iD + 1)) return;
  allOff();
  ++iD;
  At(allCharacters, iD)->SetActive(true);
}

void MianScreen::LeftMethod() {
  Click();
  if (iD <= 0 || !At(allCharacters, iD - 1)) return;
  allOff();
  --iD;
  At(allCharacters, iD)->SetActive(true);
}

void MianScreen::PlayButton() {
  shell::PlaySound(&shell::SoundMnager::PlayBtnSound);
  StartRoutine(Wait());
  if (!IsCharacterNumber(value1)) return;
  shell::WriteInt(shell::keys::characterUnlocked, value1, shell::kUnlocked);
  shell::WriteInt(shell::keys::selectedCharacter, value1 - 1);
}

engine::Routine MianScreen::Wait() {
  co_await engine::NextFrame();
  // A number no card carries has no level; staying here beats a loading screen that never ends.
  if (!IsCharacterNumber(value1)) {
    engine().log().Error("PlayButton: no level for character " + std::to_string(value1));
    co_return;
  }
  shell::LoadThroughLoading("Level" + std::to_string(value1));
}

void MianScreen::TestingPlayBtn() {
  shell::PlaySound(&shell::SoundMnager::PlayBtnSound);
  StartRoutine(Test12());
}

engine::Routine MianScreen::Test12() {
  co_await engine::NextFrame();
  shell::LoadThroughLoading(shell::scene::SelectionScene);
}

void MianScreen::SettingMethod() {
  Click();
  SettingObj.SetActive(true);
}

void MianScreen::EXitON() {
  Click();
  ExitPanel.SetActive(true);
}

void MianScreen::EXitOFF() {
  Click();
  ExitPanel.SetActive(false);
  services::WithAds([](services::AdsManager& ads) { ads.ShowInterstitialAd(); });
}

void MianScreen::GameExit2() {
  Click();
  engine().Quit();
}

void MianScreen::GameExit() { Click(); }

void MianScreen::openLink(const std::string& link) {
  Click();
  OpenLink(engine(), link);
}

void MianScreen::showCountryBar() {
  engine::GameObject* bar = countryName.Get();
  if (!bar) return;
  // Already open (the first visit): switch it off first so the profile panel opens again.
  if (bar->ActiveSelf()) bar->SetActive(false);
  bar->SetActive(true);
}

void MianScreen::SetCoinsText(int Coins) {
  if (engine::Text* t = _CoinsText.Get()) t->text = std::to_string(Coins);
}

void MianScreen::WheelPanel_On() {
  Click();
  WheelPopUp.SetActive(true);
}

void MianScreen::WheelPanel_OF() {
  Click();
  WheelPopUp.SetActive(false);
  services::WithAds([](services::AdsManager& ads) { ads.ShowInterstitialAd(); });
}

void MianScreen::Show_Add() {
  services::WithAds([](services::AdsManager& ads) { ads.ShowInterstitialAd(); });
  SetInteractable(SpinBtn, true);
  SetInteractable(WatchAdBtn, false);
}

void MianScreen::Spin_MethodBtn() {
  SetInteractable(SpinBtn, false);
  engine::SpinWheel* wheel = wheel_.Get();
  if (wheel) {
    wheel->SetStartAction(DoNothing());
    const engine::Ref<MianScreen> self(this);
    wheel->SetEndAction([self](const engine::WheelPiece& piece) {
      if (MianScreen* screen = self.Get()) screen->Payout(piece);
    });
  }
  // A wheel that cannot spin must not leave both buttons dead.
  if (!wheel || (!wheel->Spin() && !wheel->Spinning())) SetInteractable(WatchAdBtn, true);
}

void MianScreen::Payout(const engine::WheelPiece& piece) {
  CoinsValue = shell::AddCoins(piece.amount);
  SetCoinsText(CoinsValue);
  if (engine::ParticleSystem* burst = _Coinsparticle.Get()) burst->Play();
  shell::PlaySound(&shell::SoundMnager::CoinsSound);
  SetInteractable(WatchAdBtn, true);
}

void InteractableLook::LateUpdate() {
  const auto* button = gameObject().GetComponent<engine::Button>();
  auto* image = gameObject().GetComponent<engine::Image>();
  if (button && image) image->color = button->interactable ? kOpenColor : dimmed;
}

}  // namespace menus
