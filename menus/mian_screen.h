#pragma once
// The main screen: the character carousel and its selection zone, play and level selection,
// settings, the exit panel, the web link, the coin counter, the country bar and the wheel
// pop-up.
#include <string>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/particles.h"
#include "platform/engine/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/spin_wheel.h"
#include "platform/ui/text.h"

namespace menus {

class MianScreen : public engine::Behaviour {
 public:
  static constexpr int kCharacters = 3;

  // The main screen that started last, while its scene lives.
  static MianScreen* instance();
  // True once the country bar has opened by itself in this run of the process.
  static bool& id();

  int value1 = 1;  // the character number (1..3) of the card last seen by the selection zone
  std::vector<engine::ObjectRef> AllCharacters;
  std::vector<engine::ObjectRef> allCharacters;  // the same cards, as the arrows show them
  int iD = 0;
  engine::ObjectRef ExitPanel;
  engine::ObjectRef SettingObj;
  engine::ObjectRef countryName;
  engine::Ref<engine::Text> _CoinsText;
  int CoinsValue = 0;

  // The wheel pop-up.
  engine::ObjectRef WheelPopUp;
  engine::Ref<engine::Button> SpinBtn;
  engine::Ref<engine::Button> WatchAdBtn;
  engine::Ref<engine::ParticleSystem> _Coinsparticle;
  void SetWheel(engine::SpinWheel& wheel) { wheel_ = engine::Ref<engine::SpinWheel>(wheel); }

  void Start() override;

  void RightMethod();
  void LeftMethod();
  void allOff();
  void PlayButton();
  void TestingPlayBtn();
  void SettingMethod();
  void EXitON();
  void EXitOFF();
  void GameExit2();
  void GameExit();
  void openLink(const std::string& link);
  void showCountryBar();
  void SetCoinsText(int Coins);

  void WheelPanel_On();
  void WheelPanel_OF();
  void Show_Add();
  void Spin_MethodBtn();

 private:
  engine::Routine Wait();
  engine::Routine Test12();
  void ShowCharacters();
  void Payout(const engine::WheelPiece& piece);

  engine::Ref<engine::SpinWheel> wheel_;
};

// Greys a button's image while it cannot be pressed, so the wheel's two buttons show whose
// turn it is.
class InteractableLook : public engine::Behaviour {
 public:
  engine::Color dimmed{0.6f, 0.58f, 0.64f, 1};
  void LateUpdate() override;
};

}  // namespace menus
