#include "art/sounds/sounds.h"

#include <algorithm>
#include <filesystem>
#include <future>
#include <vector>

#include "art/sounds/effects.h"
#include "art/sounds/wav.h"

namespace art {
namespace {

struct Recipe {
  SoundClip clip;
  audio::Samples (*make)();
};

// Names are the ones the game's scripts pass to the sound player.
constexpr Recipe kRecipes[] = {
    {{"buttonClick", false}, SynthButtonClick},
    {{"PlayBtnSound", false}, SynthPlayButton},
    {{"pimpleSounds", false}, SynthPimplePop},
    {{"FaceCleanSounds", true}, SynthFaceClean},
    {{"CameraSounds", false}, SynthCameraShutter},
    {{"EndStepSounds", false}, SynthEndStep},
    {{"NumberSounds", true}, SynthNumberTicks},
    {{"SparkleSounds", false}, SynthSparkle},
    {{"CreamSounds", true}, SynthCream},
    {{"FaceLiquidSounds", true}, SynthFaceLiquid},
    {{"LevelComplete", false}, SynthLevelComplete},
    {{"Brush", true}, SynthBrush},
    {{"ScissorCut", true}, SynthScissorCut},
    {{"CoinsSound", false}, SynthCoins},
    {{kMusicClip, true}, SynthMusic},
};

constexpr auto kCatalogue = [] {
  std::array<SoundClip, std::size(kRecipes)> clips{};
  for (size_t i = 0; i < clips.size(); ++i) clips[i] = kRecipes[i].clip;
  return clips;
}();

bool UsableFileName(const std::string& name) {
  if (name.empty() || name.front() == '.') return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
  });
}

bool Fail(std::string* error, std::string message) {
  if (error) *error = std::move(message);
  return false;
}

}  // namespace

std::span<const SoundClip> SoundCatalogue() { return kCatalogue; }

void SynthesizeSounds(audio::ClipBank& bank) {
  // Each clip is independent, so making them side by side changes no sample.
  std::vector<std::future<void>> jobs;
  jobs.reserve(std::size(kRecipes));
  for (const Recipe& r : kRecipes) {
    jobs.push_back(std::async(std::launch::async, [&bank, &r] { bank.Add(std::string(r.clip.name), r.make()); }));
  }
  for (auto& job : jobs) job.get();
}

std::vector<audio::ClipRecipe> SoundRecipes() {
  std::vector<audio::ClipRecipe> recipes;
  recipes.reserve(std::size(kRecipes));
  for (const Recipe& r : kRecipes) {
    audio::ClipRecipe recipe{std::string(r.clip.name), [make = r.make](std::stop_token) { return make(); }};
    if (r.clip.name == kMusicClip) {
      recipes.insert(recipes.begin(), std::move(recipe));
    } else {
      recipes.push_back(std::move(recipe));
    }
  }
  return recipes;
}

bool WriteSoundSheet(const audio::ClipBank& bank, const std::string& dir, std::string* error) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) return Fail(error, "cannot create " + dir + ": " + ec.message());
  for (const std::string& name : bank.Names()) {
    if (!UsableFileName(name)) return Fail(error, "clip name is not a usable file name: \"" + name + "\"");
    audio::ClipData clip = bank.Find(name);
    if (!clip) continue;
    const std::string path = (std::filesystem::path(dir) / (name + ".wav")).string();
    if (!WriteWav(path, *clip, audio::kSampleRate, error)) return false;
  }
  return true;
}

}  // namespace art
