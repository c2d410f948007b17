// The main screen: backdrop and logo, the three-card carousel with its selection zone, play
// and studio buttons, coins, settings, exit, wheel, link and profile, and the three pop-ups
// (exit, wheel, the country bar with the profile panel, which a close button can skip).
#include <algorithm>
#include <array>
#include <string>

#include "art/kit/kit.h"
#include "art/kit/rig.h"
#include "art/ui/flags.h"
#include "art/ui/wheel.h"
#include "menus/country_selection.h"
#include "menus/main_menu_collider_script.h"
#include "menus/mian_screen.h"
#include "platform/engine/animator.h"
#include "platform/engine/particles.h"
#include "platform/engine/physics.h"
#include "platform/ui/canvas.h"
#include "platform/ui/input_field.h"
#include "platform/ui/spin_wheel.h"
#include "scenes/calendar_panel.h"
#include "scenes/main_menu_layout.h"
#include "scenes/photo_parts.h"
#include "scenes/portrait.h"
#include "scenes/registry.h"
#include "scenes/settings_panel.h"
#include "scenes/ui_builder.h"
#include "services/ads_choice.h"
#include "services/consent_form.h"
#include "shell/ad_placements.h"

namespace scenes {

namespace {
using engine::GameObject;
using engine::Vec2;
using menus::MianScreen;

// The link button's target: the game's own page.
constexpr const char* kGameLink = "https://glowup.example.org";

const engine::Color kWhite = engine::Color::Hex(0xFFFFFF);

// The wheel's pieces: small wins often, the top prize rarely (about 49 coins a spin).
struct WheelSlot {
  int amount;
  float chance;
};
constexpr std::array<WheelSlot, art::kWheelPieces> kPieces{{
    {10, 22}, {100, 8}, {20, 20}, {200, 4}, {30, 18}, {500, 2}, {40, 14}, {50, 12},
}};

// The name as typed in the profile and as shown in the main screen's bar: one cap makes it
// fit both, with room for the caret.
constexpr engine::Vec2 kTypedNameBox{660, 110};
constexpr engine::Vec2 kBarNameBox{640, 100};
constexpr float kNameFont = 56;
constexpr float kCaretRoom = 24;

// The card's rect and the part of the rig it shows: hair top to soles, centred on the face.
constexpr Vec2 kCardSize{540, 870};
constexpr Vec2 kCardPosition{0, -60};
// The rig's layers, back to front; a layer the art kit does not draw is left out.
constexpr std::array<const char*, 10> kCardLayers{"hair.back", "body", "pants",    "shirt",      "shoes",
                                                  "head",      "eyes", "eyebrows", "lips.smile", "hair.front"};

void AddCardLayers(GameObject& card, int character) {
  std::vector<PortraitLayer> layers;
  for (const char* layer : kCardLayers) layers.push_back({layer, art::kit::CharacterName(character, layer), {}});
  AddPortrait(card, kCardSize, layers);
}

GameObject& AddCard(GameObject& canvas, int character) {
  // The picture is the rig's layers, one image each below the card.
  GameObject& card = Element(canvas, "Character" + std::to_string(character + 1), {{0.5f, 0.5f}, kCardSize, kCardPosition});
  auto& collider = card.AddComponent<engine::BoxCollider>();
  collider.size = {kCardSize.x * 0.5f, kCardSize.y * 0.5f};
  AddCardLayers(card, character);
  return card;
}

void BuildCarousel(GameObject& canvas, MianScreen& screen, const engine::Ref<MianScreen>& ref) {
  for (int i = 0; i < MianScreen::kCharacters; ++i) {
    GameObject& card = AddCard(canvas, i);
    screen.AllCharacters.emplace_back(card);
    screen.allCharacters.emplace_back(card);
  }
  GameObject& zone = Element(canvas, menus::MainMenuColliderScript::kZoneName, {{0.5f, 0.5f}, {200, 200}, kCardPosition});
  zone.AddComponent<engine::BoxCollider>().size = {200, 200};
  zone.AddComponent<engine::Body>();
  zone.AddComponent<menus::MainMenuColliderScript>();
  AddButton(canvas, "LeftMethod", "ui.btn.arrow.left", {{0.5f, 0.5f}, {160, 170}, {-420, kCardPosition.y}},
            While(ref, &MianScreen::LeftMethod));
  AddButton(canvas, "RightMethod", "ui.btn.arrow.right", {{0.5f, 0.5f}, {160, 170}, {420, kCardPosition.y}},
            While(ref, &MianScreen::RightMethod));
}

// The buttons stay clear of the banner strips (150 pixels at each edge): at the top they
// stand beside the logo, below the country strip.
constexpr float kSideButtonsY = -460;

void BuildHud(GameObject& canvas, MianScreen& screen, const engine::Ref<MianScreen>& ref) {
  AddImage(canvas, "Logo", "logo", {{0.5f, 1}, {400, 178}, {0, -488}});
  // Its close look makes it answer Escape: on the bare main screen Escape asks whether to leave.
  AddButton(canvas, "EXitON", "ui.btn.close", {{0, 1}, {140, 150}, {100, kSideButtonsY}}, While(ref, &MianScreen::EXitON));
  // Under the exit button: the top banner holds the strip above the country bar.
  engine::Text& coins = AddCoinCounter(canvas, {{0, 1}, {260, 96}, {205, kSideButtonsY - 160}});
  screen._CoinsText = engine::Ref<engine::Text>(coins);
  AddButton(canvas, "PlayButton", "ui.btn.play", {{0.5f, 0}, {260, 270}, {0, 450}}, While(ref, &MianScreen::PlayButton));
  AddPillButton(canvas, "TestingPlayBtn", "ui.btn.pill.violet", "DRESS-UP STUDIO", 48, {{0.5f, 0}, {560, 160}, {0, 235}},
                    While(ref, &MianScreen::TestingPlayBtn));
  AddButton(canvas, "WheelPanel_On", "ui.btn.wheel", {{0, 0}, {160, kSideButtonHeight}, {120, kSideRow2}}, While(ref, &MianScreen::WheelPanel_On));
  AddButton(canvas, "openLink", "ui.btn.link", {{0, 0}, {160, kSideButtonHeight}, {120, kSideRow1}}, [ref] {
    if (MianScreen* s = ref.Get()) s->openLink(kGameLink);
  });
  AddButton(canvas, "showCountryBar", "ui.btn.heart", {{1, 0}, {160, kSideButtonHeight}, {-120, kSideRow2}},
            While(ref, &MianScreen::showCountryBar));
}

// The settings helper brings the panel and its opener; the screen holds the panel.
void BuildSettings(GameObject& canvas, MianScreen& screen) {
  AddSettingsPanel(canvas);
  if (GameObject* opener = canvas.FindChild("SettingMethod"))
    opener->GetComponent<engine::RectTransform>()->SetAnchoredPosition({-120, kSideButtonsY});
  if (GameObject* panel = canvas.FindChild("SettingPannel")) screen.SettingObj = engine::ObjectRef(panel);
}

void BuildExitPanel(GameObject& canvas, MianScreen& screen, const engine::Ref<MianScreen>& ref) {
  GameObject& panel = Stretched(canvas, "ExitPanel");
  AddDim(panel);
  // Above the medium rectangle that takes the bottom of the screen while the panel is open.
  engine::Image& card = AddImage(panel, "Card", "ui.panel.exit", {{0.5f, 0.5f}, {880, 640}, {0, 160}});
  card.sliced = true;
  AddText(card.gameObject(), "Title", "Leaving already?", 64, {{0.5f, 1}, {760, 120}, {0, -80}}).color = kWhite;
  AddText(card.gameObject(), "Question", "Do you want to close the game?", 46, {{0.5f, 0.5f}, {760, 120}, {0, 30}});
  AddButton(card.gameObject(), "GameExit2", "ui.btn.tick", {{0.5f, 0}, {160, 170}, {-150, 130}}, While(ref, &MianScreen::GameExit2));
  AddButton(card.gameObject(), "EXitOFF", "ui.btn.close", {{0.5f, 0}, {160, 170}, {150, 130}}, While(ref, &MianScreen::EXitOFF));
  screen.ExitPanel = engine::ObjectRef(panel);
  panel.AddComponent<shell::ExitBigBanner>();
  panel.SetActive(false);
}

engine::SpinWheel& AddWheel(GameObject& parent, Vec2 centre) {
  AddImage(parent, "Stand", "wheel.stand", {{0.5f, 0.5f}, {520, 300}, {centre.x, centre.y - 520}});
  GameObject& disc = Element(parent, "Wheel", {{0.5f, 0.5f}, {800, 800}, centre});
  auto& wheel = disc.AddComponent<engine::SpinWheel>();
  wheel.radius = static_cast<float>(art::kWheelRadius);
  wheel.pieceSprite = "wheel.piece.";
  wheel.iconSprite = "ui.coin";
  for (size_t i = 0; i < kPieces.size(); ++i)
    wheel.pieces.push_back({std::to_string(kPieces[i].amount), kPieces[i].amount, kPieces[i].chance, static_cast<int>(i)});
  AddImage(parent, "Rim", "wheel.rim", {{0.5f, 0.5f}, {908, 908}, centre});
  AddImage(parent, "Pointer", "wheel.pointer", {{0.5f, 0.5f}, {130, 176}, {centre.x, centre.y + 420}});
  return wheel;
}

void BuildWheelPopUp(GameObject& canvas, MianScreen& screen, const engine::Ref<MianScreen>& ref) {
  GameObject& popUp = Stretched(canvas, "WheelPopUp");
  AddDim(popUp);
  const Vec2 centre{0, 110};
  engine::Image& heading = AddImage(popUp, "Heading", "ui.panel.notice", {{0.5f, 1}, {720, 170}, {0, -262}});
  heading.sliced = true;
  AddText(heading.gameObject(), "Title", "LUCKY WHEEL", 76, {{0.5f, 0.5f}, {640, 110}, {0, 6}});
  screen.SetWheel(AddWheel(popUp, centre));
  engine::Button& spin = AddButton(popUp, "SpinBtn", "wheel.button", {{0.5f, 0.5f}, {236, 244}, centre},
                                   While(ref, &MianScreen::Spin_MethodBtn));
  spin.interactable = false;
  spin.gameObject().AddComponent<menus::InteractableLook>();
  screen.SpinBtn = engine::Ref<engine::Button>(spin);
  AddText(popUp, "Hint", "Watch an ad, then spin to win coins!", 44, {{0.5f, 0.5f}, {900, 80}, {0, -600}}).color = kWhite;
  engine::Button& watch = AddPillButton(popUp, "WatchAdBtn", "ui.btn.pill.teal", "WATCH AD", 48, {{0.5f, 0.5f}, {520, 150}, {0, -720}},
                                            While(ref, &MianScreen::Show_Add));
  watch.gameObject().AddComponent<menus::InteractableLook>();
  screen.WatchAdBtn = engine::Ref<engine::Button>(watch);
  AddButton(popUp, "WheelPanel_OF", "ui.btn.close", {{1, 1}, {140, 150}, {-100, -250}}, While(ref, &MianScreen::WheelPanel_OF));

  screen._Coinsparticle = engine::Ref<engine::ParticleSystem>(AddCoinBurst(popUp, "_Coinsparticle", centre));
  screen.WheelPopUp = engine::ObjectRef(popUp);
  popUp.SetActive(false);
}

// A flag pops in a little after the one before it, then drops its animator.
engine::AnimClip FlagPop(float delay) {
  engine::AnimClip clip;
  clip.length = delay + 0.3f;
  engine::AnimTrack scale{engine::TweenProperty::Scale, {}};
  const auto key = [](float t, float s) { return engine::AnimKey{t, {s, s, 1, 0}}; };
  scale.keys = {key(0, 0.01f), key(delay, 0.01f), key(delay + 0.2f, 1.12f), key(delay + 0.3f, 1)};
  clip.tracks.push_back(std::move(scale));
  clip.events.push_back({clip.length, "destroyAnim"});
  return clip;
}

// The profile's medium rectangle holds the top 750 px and the bottom banner may stay: both
// steps keep their cards in the band between (reference y 755-1765, from the centre here).
constexpr float kProfileBandCentre = -300;

void BuildFlagStep(GameObject& bg, menus::countrySelection& profile, const engine::Ref<menus::countrySelection>& ref) {
  GameObject& flags = Stretched(bg, "flagScreen");
  engine::Image& card = AddImage(flags, "Card", "ui.panel.plain", {{0.5f, 0.5f}, {1000, 1010}, {0, kProfileBandCentre}});
  card.sliced = true;
  constexpr int kColumns = 7;
  constexpr Vec2 kCell{136, 98};
  constexpr Vec2 kFlag{124, 84};
  constexpr float kFirstRow = 10;
  for (size_t i = 0; i < art::kCountries.size(); ++i) {
    const int column = static_cast<int>(i) % kColumns, row = static_cast<int>(i) / kColumns;
    const Vec2 at{(static_cast<float>(column) - (kColumns - 1) / 2.0f) * kCell.x, kFirstRow - static_cast<float>(row) * kCell.y};
    const std::string sprite = art::FlagSpriteName(art::kCountries[i].code);
    const int index = static_cast<int>(i);
    engine::Button& b = AddButton(flags, "allBtns[" + std::to_string(i) + "]", sprite, {{0.5f, 0.5f}, kFlag, at}, [ref, index] {
      if (menus::countrySelection* s = ref.Get()) s->selectFlag(index);
    });
    GameObject& o = b.gameObject();
    auto& anim = o.AddComponent<engine::Animator>();
    anim.AddState("Pop", FlagPop(static_cast<float>(i) * 0.02f));
    o.AddComponent<menus::flag>().anim = engine::Ref<engine::Animator>(anim);
    profile.allFlags.push_back(sprite);
    profile.allBtns.emplace_back(o.GetComponent<engine::Image>());
  }
  AddButton(flags, "clickNamesBtn", "ui.btn.next", {{0.5f, 0.5f}, {170, 180}, {380, -680}}, While(ref, &menus::countrySelection::clickNamesBtn));
  engine::Image& heading = AddImage(flags, "selectYourCountryPanel", "ui.panel.notice", {{0.5f, 0.5f}, {640, 120}, {-40, 130}});
  heading.sliced = true;
  AddText(heading.gameObject(), "Heading", "Choose your country", 50, {{0.5f, 0.5f}, {600, 90}, {0, 4}});
  profile.flagScreen = engine::ObjectRef(flags);
  profile.selectYourCountryPanel = engine::ObjectRef(heading.gameObject());
}

void BuildNameStep(GameObject& bg, menus::countrySelection& profile, const engine::Ref<menus::countrySelection>& ref) {
  GameObject& names = Stretched(bg, "nameScreen");
  AddDim(names);
  engine::Image& card = AddImage(names, "Card", "ui.panel.plain", {{0.5f, 0.5f}, {920, 960}, {0, kProfileBandCentre}});
  card.sliced = true;
  GameObject& c = card.gameObject();
  AddText(c, "Title", "What's your name?", 60, {{0.5f, 1}, {800, 110}, {0, -90}});
  profile.selectedCountry =
      engine::Ref<engine::Image>(AddImage(c, "selectedCountry", "ui.star.empty", {{0.5f, 1}, {288, 196}, {0, -290}}));
  GameObject& field = Element(c, "textField", {{0.5f, 0.5f}, {720, 170}, {0, -60}});
  engine::Image& fieldFace = field.AddComponent<engine::Image>("ui.panel.notice");
  fieldFace.sliced = true;
  auto& input = field.AddComponent<engine::InputField>();
  engine::Text& typed = AddText(field, "NameText", "", kNameFont, {{0.5f, 0.5f}, kTypedNameBox, {0, 0}});
  input.fitWidth = std::min(kTypedNameBox.x, kBarNameBox.x) - kCaretRoom;
  input.placeholder = "Type your name";
  input.OnValueChanged([ref](const std::string&) {
    if (menus::countrySelection* s = ref.Get()) s->onEnteringName();
  });
  engine::Button& next = AddButton(c, "nextBtn", "ui.btn.next", {{0.5f, 0}, {190, 200}, {150, 150}},
                                   While(ref, &menus::countrySelection::nextBtnClick));
  next.AddListener(While(ref, &menus::countrySelection::hideBigBanner));
  // Return takes the typed name, as the next button does.
  next.shortcut = engine::kConfirmKey;
  AddButton(c, "clickFlagsBtn", "ui.btn.back", {{0.5f, 0}, {170, 180}, {-150, 150}}, While(ref, &menus::countrySelection::clickFlagsBtn));

  auto& handle = names.AddComponent<menus::textHandle>();
  handle.nextBtn = engine::ObjectRef(next.gameObject());
  handle.textObj = engine::ObjectRef(typed.gameObject());
  handle.nameBar = engine::Ref<engine::InputField>(input);
  profile.nameScreen = engine::ObjectRef(names);
  profile.nextBtn = engine::ObjectRef(next.gameObject());
  profile.NameText = engine::Ref<engine::Text>(typed);
  profile.textField = engine::Ref<engine::InputField>(input);
}

void BuildCountryBar(GameObject& canvas, MianScreen& screen) {
  GameObject& bar = Stretched(canvas, "countryName");
  auto& profile = bar.AddComponent<menus::countrySelection>();
  const engine::Ref<menus::countrySelection> ref(profile);
  engine::Image& strip = AddImage(bar, "CountryBar", "ui.panel.country", {{0.5f, 1}, {1000, 180}, {0, -282}});
  strip.sliced = true;
  profile.mainMenuFlag = engine::Ref<engine::Image>(
      AddImage(strip.gameObject(), "mainMenuFlag", "ui.star.empty", {{0, 0.5f}, {170, 116}, {130, 4}}));
  profile.mainMenuText = engine::Ref<engine::Text>(
      AddText(strip.gameObject(), "mainMenuText", "Player", kNameFont, {{0.5f, 0.5f}, kBarNameBox, {90, 4}}));

  GameObject& bg = Stretched(bar, "bgData");
  AddDim(bg);
  BuildFlagStep(bg, profile, ref);
  BuildNameStep(bg, profile, ref);
  // Closing skips the profile from either step, and puts the top banner back.
  engine::Button& close = AddButton(bg, "nextBtnClick", "ui.btn.close", {{1, 1}, {130, 140}, {-80, -830}},
                                    While(ref, &menus::countrySelection::nextBtnClick));
  close.AddListener(While(ref, &menus::countrySelection::hideBigBanner));
  profile.bgData = engine::ObjectRef(bg);
  screen.countryName = engine::ObjectRef(bar);
  bar.SetActive(false);
}
}  // namespace

void BuildMainMenu(engine::Engine& e) {
  AddSoundPlayers(e);
  GameObject& canvas = engine::CreateCanvas(e, "Canvas");
  AddBackdrop(canvas, "Background", "bg.menu");
  auto& screen = e.CreateObject("MianScreen").AddComponent<MianScreen>();
  const engine::Ref<MianScreen> ref(screen);
  BuildCarousel(canvas, screen, ref);
  BuildHud(canvas, screen, ref);
  BuildSettings(canvas, screen);
  // The photo buttons go before the pop-ups, so an open pop-up covers them.
  AddAlbumButtons(canvas);
  AddCalendarPanel(canvas);
  BuildCountryBar(canvas, screen);
  BuildWheelPopUp(canvas, screen, ref);
  BuildExitPanel(canvas, screen, ref);
  // A fresh install is asked for consent here, once the splash's bar has run; with ads off
  // there is nothing to consent to.
  if (!e.Statics<services::AdsChoice>().withoutAds) e.CreateObject("Consent_Form").AddComponent<services::Consent_Form>();
  // An interstitial owed by a home button is paid here once, whichever reader starts first.
  e.CreateObject("AdsCallings").AddComponent<shell::AdsCallings>();
}

}  // namespace scenes
