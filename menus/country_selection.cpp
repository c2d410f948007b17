#include "menus/country_selection.h"

#include "platform/engine/engine.h"
#include "services/ads_manager.h"
#include "shell/keys.h"
#include "shell/sound_mnager.h"
#include "shell/store.h"

namespace menus {

namespace {
void Click() { shell::PlaySound(&shell::SoundMnager::buttonClick); }

void ShowSprite(const engine::Ref<engine::Image>& image, const std::string& sprite) {
  if (engine::Image* i = image.Get()) i->sprite = sprite;
}
}  // namespace

void countrySelection::OnEnable() {
  for (size_t i = 0; i < allFlags.size() && i < allBtns.size(); ++i) ShowSprite(allBtns[i], allFlags[i]);
  bgData.SetActive(true);
  clickFlagsBtn();
  services::WithAds([](services::AdsManager& ads) {
    ads.ShowMediumBanner(services::AdPosition::Top);
    ads.HideBannerAdTop();
  });
}

void countrySelection::clickFlagsBtn() {
  flagScreen.SetActive(true);
  nameScreen.SetActive(false);
  selectYourCountryPanel.SetActive(true);
  nextBtn.SetActive(false);
  Click();
}

void countrySelection::clickNamesBtn() {
  flagScreen.SetActive(false);
  nameScreen.SetActive(true);
  selectYourCountryPanel.SetActive(false);
  Click();
}

void countrySelection::selectFlag(int id) {
  if (id < 0 || static_cast<size_t>(id) >= allFlags.size()) {
    engine().log().Error("selectFlag: no flag " + std::to_string(id) + " of " + std::to_string(allFlags.size()));
    return;
  }
  shell::WriteInt(shell::keys::selectedFlag, id);
  const std::string& sprite = allFlags[static_cast<size_t>(id)];
  ShowSprite(selectedCountry, sprite);
  ShowSprite(mainMenuFlag, sprite);
  nameScreen.SetActive(true);
  selectYourCountryPanel.SetActive(false);
  Click();
}

void countrySelection::onEnteringName() {
  const engine::InputField* field = textField.Get();
  if (!field) return;
  const std::string typed = field->Value();
  if (engine::Text* t = NameText.Get()) t->text = typed;
  shell::WriteText(shell::keys::selectedName, typed);
  nextBtn.SetActive(true);
}

void countrySelection::nextBtnClick() {
  const engine::Text* typed = NameText.Get();
  if (engine::Text* label = mainMenuText.Get(); label && typed) label->text = typed->text;
  bgData.SetActive(false);
  Click();
}

void countrySelection::hideBigBanner() {
  services::WithAds([](services::AdsManager& ads) {
    ads.HideMediumBannerEvent();
    ads.ShowBannerTop();
  });
}

void textHandle::OnEnable() {
  const engine::GameObject* o = textObj.Get();
  const engine::Text* text = o ? o->GetComponent<engine::Text>() : nullptr;
  nextBtn.SetActive(text && !text->text.empty());
  StartRoutine(delay());
}

engine::Routine textHandle::delay() {
  co_await engine::WaitForSeconds(kFocusDelay);
  if (engine::InputField* field = nameBar.Get()) field->Focus();
}

void flag::Awake() {
  RegisterMethod("destroyAnim", [this] { destroyAnim(); });
}

void flag::OnEnable() {
  if (engine::Animator* a = anim.Get(); a && !a->Playing()) a->Play(animState);
}

void flag::destroyAnim() {
  if (engine::Animator* a = anim.Get()) a->gameObject().RemoveComponent(*a);
}

}  // namespace menus
