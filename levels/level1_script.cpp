#include "levels/level1_script.h"

#include "services/ads_manager.h"

namespace levels {

Level1Script::Level1Script() : LevelScript(Level1Preset()) {}

void Level1Script::Check() { ShowButtonsIfAnyChosen(); }

void Level1Script::showInt() {
  services::WithAds([](services::AdsManager& ads) { ads.ShowInterstitialAd(); });
}

}  // namespace levels
