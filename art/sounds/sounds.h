#pragma once
// The game's sounds, synthesised into a clip bank (all at once, or one by one behind the
// running game), and a sound sheet that writes them out as WAV files for listening.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/clip_bank.h"
#include "platform/audio/clip_maker.h"

namespace art {

struct SoundClip {
  std::string_view name;  // as callers pass it to the sound player
  bool loop;              // built to repeat without a seam
};

inline constexpr std::string_view kMusicClip = "music";

// Every clip SynthesizeSounds makes: the effects and the music loop.
std::span<const SoundClip> SoundCatalogue();

// Adds every catalogue clip to bank. Deterministic; clips are made in parallel.
void SynthesizeSounds(audio::ClipBank& bank);

// The catalogue as recipes for a clip maker, the music first: it starts with the first
// scene, while an effect waits for a press.
std::vector<audio::ClipRecipe> SoundRecipes();

// Writes every clip of bank as DIR/<name>.wav (mono, 16-bit). On failure fills error.
bool WriteSoundSheet(const audio::ClipBank& bank, const std::string& dir, std::string* error);

}  // namespace art
