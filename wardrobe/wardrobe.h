#pragma once
// The wardrobe of the level controllers: seventeen category panels visited one at a time
// with the forward and back buttons, grouped into the face step (panels 0..3), the clothes
// step (4..8), the accessories step (9..15) and the background panel (16). Choosing an item
// puts it on, marks its button, remembers it and writes its index under the character's
// selection key; leaving the last panel of a step hands back to the step buttons, leaving
// the background panel finishes the level.
//
// It is written once, on top of the makeover controller whose fields, counters and step
// machine it shares: Level1Script, Level2Script, Level3Script and the dress-up studio all
// derive from WardrobeLevel and state what they do differently in WardrobeRules. The
// categories themselves are data (shell/categories.h, bound to this class's lists in
// categories.h); the methods walk that table.
//
// Where a press could leave the player stranded, the wardrobe holds back: a back press on
// the blush panel and a forward press after the level's end do nothing beyond the click and
// the pause, and an index outside a category's lists is logged and changes nothing.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "makeover/level/makeover_level.h"
#include "shell/keys.h"

namespace wardrobe {

// What the controllers do differently in the wardrobe; the defaults are level 1's.
struct WardrobeRules {
  int selectionCharacter = 1;          // selection keys "Character<n>" + suffix
  std::string_view unlockSuffix;       // appended to the rewarded-ad unlock prefixes
  float eyesForwardSlide = 2;          // the forward button's slide after an eyes choice
  bool taskInterstitial = true;        // showTaskAD asks for the owed interstitial
  bool movePanelOneAtOnce = true;      // panel 1's "move" also plays as the forward press lands
  bool backClosesBackgrounds = true;   // a back press onto panel 15 or 16 clears sixthcounter
  bool wingsOpenBackgrounds = true;    // arriving forward at panel 15 sets sixthcounter
  float backgroundsForwardSlide = 1;   // the forward button's slide on arriving forward at 16
  bool backgroundsArmTheEnd = true;    // arriving forward at panel 16 sets Value4
  engine::Vec3 endBackScale{-0.6f, 0.6f, 0.6f};  // the back button's scale as the level ends
  // Trace lines of the later levels.
  bool logCounts = false;        // "Count 1: " / "Value4 : " forward, "Count 2: " back
  std::array<std::string_view, 4> stepEndLogs{};  // face, clothes, accessories, level; empty: none
  bool logActiveItems = false;   // "Game object <i> is active." for items found on arrival
  bool logBlush = false;         // "BBB" on the finished-blush route, "A" as the brush arrives
  // Panels whose arrival first asks for an interstitial: bit n stands for panel n.
  uint32_t forwardInterstitials = 0, backInterstitials = 0;
  // Above 0: TattoMethod locks every tattoo whose index is a multiple of it (level 3).
  int guardTattoosEvery = 0;
};

class WardrobeLevel : public makeover::MakeoverLevel {
 public:
  // Anchored positions of the forward and back buttons off screen, and the panels' local
  // position while they are away.
  static constexpr engine::Vec2 kForwardOut{545, -400};
  static constexpr engine::Vec2 kBackOut{-345, -400};
  static constexpr engine::Vec2 kBackAway{-1345, -400};
  static inline const engine::Vec3 kPanelAway{0, -2345, 0};
  // The level's last framing, before the completion's final pose.
  static inline const engine::Vec3 kEndView{-0.25f, -3, 0};
  static constexpr float kEndViewScale = 0.6f;

  WardrobeLevel(makeover::LevelRules level, WardrobeRules wardrobe);

  // --- the wardrobe's scene data: per category its items and their buttons (table in
  // shell/categories.h), the button frames, the backgrounds, the blush shapes and the
  // character's own parts that an item hides.
  std::vector<engine::ObjectRef> AllBlush, AllEyes, AllEyebrows, AllLips, AllHair, AllShirts, AllPant, AllSocks,
      AllShoes, AllCaps, AllEaring, AllBag, Alltattos, AllTieBowNeclace, AllUmbrella, AllWings;
  std::vector<engine::ObjectRef> AllBlushBtn, AllEyesBtn, AllEyebrowsBtn, AllLipsBtn, AllHairBtn, AllShirtsBtn,
      AllPantBtn, AllSocksBtn, AllShoesBtn, AllCapsBtn, AllEaringBtn, AllBagBtn, AlltattosBtn, AllTieBowNeclaceBtn,
      AllUmbrellaBtn, AllWingsBtn, AllBgBtn;
  std::string SelectedImage, UnselectedImage;  // sprites
  std::vector<std::string> AllBGSprite;        // sprites, indexed like AllBgBtn
  std::vector<std::string> AllEyeBrowSprite;   // blush shapes, indexed like AllBlushBtn
  engine::ObjectRef BG;
  engine::ObjectRef Eye, EyeBrow, Hair, Shirt, Pent, Shoe;

  // The item asked for last in each category; the unlock flows open it.
  int eyeMethodID = 0, eyeBrowMethodID = 0, lipsMethodID = 0, hairMethodID = 0, shirtMethodID = 0,
      pentsMethodID = 0, socksMethodID = 0, shoeMethodID = 0, capMethodID = 0, earingMethodID = 0,
      bagMethodID = 0, tattoMethodID = 0, necklaceMethodID = 0, umbrellaMethodID = 0, wingsMethodID = 0,
      bgsMethodID = 0;

  // The category methods, bound to the item buttons with the item's index. An index outside
  // the category's lists is logged and changes nothing.
  //
  // Blush: before the blush is painted each press sends the brush in with the shape; once it
  // is painted, presses swap finished blush items.
  void BlushMethod(int index);
  void EyeMethod(int index);
  void EyeBrowMethod(int index);
  void LipsMethod(int index);
  void HairsMethod(int index);
  void ShirtMethod(int index);
  void PentsMethod(int index);
  void SocksMethod(int index);
  void ShoesMethod(int index);
  void CapMethod(int index);
  void EaringMethod(int index);
  void BagMethod(int index);
  // Virtual: level 3 guards every third tattoo with a lock of its own.
  virtual void TattoMethod(int index);
  void NecklaceMethod(int index);
  void UmbrellaMethod(int index);
  void WingsMethod(int index);
  void BgsMethod(int index);

  // 0 goes forward, 1 goes back; both pause the two buttons for 0.1 s. Anything else only
  // clicks and pauses.
  void SelectionMethod(int index);
  // Pays the interstitial owed since an eyes, pants, earrings or necklace choice.
  void showTaskAD();

  // --- item locks. A locked item's button hands its lock icon to getBtn, then asks for the
  // item by a rewarded ad; the reward callback (no index) switches the last icon handed over
  // off, marks the item asked for last in its category open for good and puts it on. An item
  // already open is put on at once, with no ad.
  engine::ObjectRef rewardIcon;  // the icon of the last getBtn; not cleared after use
  void getBtn(engine::GameObject& obj);
  void UnlockByAd(shell::Category category, int index);
  void OpenAfterReward(shell::Category category);
  // True when this level's TattoMethod locks the tattoo itself.
  bool GuardsTattoo(int index) const;

  void rewardEyeMethod(int index) { UnlockByAd(shell::Category::Eyes, index); }
  void rewardEyeMethod() { OpenAfterReward(shell::Category::Eyes); }
  void rewardEyeBrowMethod(int index) { UnlockByAd(shell::Category::EyeBrows, index); }
  void rewardEyeBrowMethod() { OpenAfterReward(shell::Category::EyeBrows); }
  void rewardLipsMethod(int index) { UnlockByAd(shell::Category::Lips, index); }
  void rewardLipsMethod() { OpenAfterReward(shell::Category::Lips); }
  void rewardHairsMethod(int index) { UnlockByAd(shell::Category::Hairs, index); }
  void rewardhairsMethod() { OpenAfterReward(shell::Category::Hairs); }
  void rewardShirtMethod(int index) { UnlockByAd(shell::Category::Shirts, index); }
  void rewardShirtMethod() { OpenAfterReward(shell::Category::Shirts); }
  void rewardPentsMethod(int index) { UnlockByAd(shell::Category::Pants, index); }
  void rewardPentMethod() { OpenAfterReward(shell::Category::Pants); }
  void rewardSocksMethod(int index) { UnlockByAd(shell::Category::Socks, index); }
  void rewardSocksMethod() { OpenAfterReward(shell::Category::Socks); }
  void rewardShoesMethod(int index) { UnlockByAd(shell::Category::Shoes, index); }
  void rewardShoeMethod() { OpenAfterReward(shell::Category::Shoes); }
  void rewardCapMethod(int index) { UnlockByAd(shell::Category::Caps, index); }
  void rewardCapMethod() { OpenAfterReward(shell::Category::Caps); }
  void rewardEaringMethod(int index) { UnlockByAd(shell::Category::Earrings, index); }
  void rewardEaringMethod() { OpenAfterReward(shell::Category::Earrings); }
  void rewardBagMethod(int index) { UnlockByAd(shell::Category::Bags, index); }
  void rewardBagMethod() { OpenAfterReward(shell::Category::Bags); }
  void rewardTattoMethod(int index) { UnlockByAd(shell::Category::Tattoos, index); }
  void rewardTattoMethod() { OpenAfterReward(shell::Category::Tattoos); }
  void rewardNecklaceMethod(int index) { UnlockByAd(shell::Category::Necklace, index); }
  void rewardNecklaceMethod() { OpenAfterReward(shell::Category::Necklace); }
  void rewardUmbrellaMethod(int index) { UnlockByAd(shell::Category::Umbrella, index); }
  void rewardUmbrellaMethod() { OpenAfterReward(shell::Category::Umbrella); }
  void rewardWingsMethod(int index) { UnlockByAd(shell::Category::Wings, index); }
  void rewardWingsMethod() { OpenAfterReward(shell::Category::Wings); }
  void rewardBgsMethod(int index) { UnlockByAd(shell::Category::Backgrounds, index); }
  void rewardBGSMethod() { OpenAfterReward(shell::Category::Backgrounds); }

  const WardrobeRules& Wardrobe() const { return wardrobe_; }
  // The rewarded-ad unlock mark of an item in this controller: "EyeMethod" + suffix + item.
  std::string RewardMarkKey(shell::Category category, int item) const {
    return shell::RewardMarkKey(category, wardrobe_.unlockSuffix, item);
  }

 protected:
  // Check: the forward and back buttons come in when any wardrobe choice of the
  // controller's character was ever saved.
  void ShowButtonsIfAnyChosen();

 private:
  void Choose(shell::Category category, int index);
  void HideBasePart(shell::Category category);
  void SetStepFlags(shell::Category category);
  void GoBack();
  void GoForward();
  void SendPanelsAway();
  void CloseFinishedSteps();
  void CloseStep(int step);
  void FinishLevel();
  void ArriveBack(int panel);
  void ArriveForward(int panel);
  bool ShowsAnItem(int panel);
  void LogStepEnd(int step);
  void Trace(const std::string& line);
  void AskForReward(shell::Category category);
  makeover::Then After(std::function<void(WardrobeLevel&)> fn);

  WardrobeRules wardrobe_;
};

// Scene wiring shared by every wardrobe scene: each item button calls its category method
// with its index, the forward button SelectionMethod(0) and then showTaskAD (an owed
// interstitial is paid as the player moves on), the back button SelectionMethod(1).
void BindButtons(WardrobeLevel& level);

}  // namespace wardrobe
