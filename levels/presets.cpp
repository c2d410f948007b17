#include "levels/presets.h"

#include <cstdint>
#include <initializer_list>

#include "shell/item_locks.h"

namespace levels {

namespace {
constexpr uint32_t Panels(std::initializer_list<int> panels) {
  uint32_t bits = 0;
  for (int p : panels) bits |= 1u << p;
  return bits;
}

// Levels 2 and 3 open the next character, show a banner before the opening interstitial,
// slide the tool buttons out sideways and celebrate as soon as the count ends.
makeover::LevelRules LaterLevel(int character) {
  makeover::LevelRules r;
  r.startUnlocks = character;
  r.startSelects = character - 1;
  r.bannerAtStart = true;
  r.toolButtonOut = {1840, 0, 0};
  r.tool2Interstitial = false;
  r.forthUnlocks = 3;
  r.celebrationDelay = 0;
  return r;
}

wardrobe::WardrobeRules LaterWardrobe(int character) {
  wardrobe::WardrobeRules r;
  r.selectionCharacter = character;
  r.unlockSuffix = character == 2 ? "2" : "3";
  r.eyesForwardSlide = 1;
  r.movePanelOneAtOnce = false;
  r.backClosesBackgrounds = false;
  r.wingsOpenBackgrounds = false;
  r.backgroundsForwardSlide = 0.3f;
  r.backgroundsArmTheEnd = false;
  r.endBackScale = {0.6f, 0.6f, 0.6f};
  r.logActiveItems = true;
  r.logBlush = true;
  return r;
}

makeover::ZoneRules LaterZones(float dot1Fade, float dot2Fade, bool rearmOnlyWithCollider) {
  makeover::ZoneRules r;
  r.scissorLoop = false;
  r.scissorSlide = 3;
  r.creamLoop = false;
  r.dot1Fade = dot1Fade;
  r.dot2Fade = dot2Fade;
  r.blushButtonSlide = 1;
  r.scissorRestartOnExit = false;
  r.rearmOnlyWithCollider = rearmOnlyWithCollider;
  return r;
}

LevelPreset MakeLevel2() {
  LevelPreset p{LaterLevel(2), LaterWardrobe(2), LaterZones(1.6f, 3, true)};
  p.level.toolAnimationInFlight = true;
  p.level.forthSelects = 2;
  p.level.logScore = true;
  p.wardrobe.taskInterstitial = false;
  p.wardrobe.logCounts = true;
  p.wardrobe.stepEndLogs = {"D", "C", "B", "A"};
  return p;
}

LevelPreset MakeLevel3() {
  LevelPreset p{LaterLevel(3), LaterWardrobe(3), LaterZones(3, 1.6f, false)};
  p.level.forthSelects = 0;
  p.level.scoreEndsAbove = 389;  // the count stops on reaching 390
  p.wardrobe.guardTattoosEvery = shell::kGuardedTattooEvery;
  p.wardrobe.stepEndLogs = {"", "", "", "@"};
  return p;
}

LevelPreset MakeStudio() {
  LevelPreset p;
  p.wardrobe.forwardInterstitials = Panels({1, 3, 6, 8, 11, 13, 15});
  p.wardrobe.backInterstitials = Panels({2, 5, 8, 11, 14, 16});
  return p;
}
}  // namespace

const LevelPreset& Level1Preset() {
  static const LevelPreset p{};
  return p;
}

const LevelPreset& Level2Preset() {
  static const LevelPreset p = MakeLevel2();
  return p;
}

const LevelPreset& Level3Preset() {
  static const LevelPreset p = MakeLevel3();
  return p;
}

const LevelPreset& StudioPreset() {
  static const LevelPreset p = MakeStudio();
  return p;
}

}  // namespace levels
