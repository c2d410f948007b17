/*
 * Checks the game's synthesised sounds by measurement instead of by ear. One bank is built on
 * first use and read by the catalogue, level and loop tests, which look clips up by name.
 * Parameterised tests run once per catalogue entry, so a newly listed clip gets the length, level
 * and seam checks without further code. The remaining tests compare a second synthesis with the
 * shared bank, decode a WAV header byte by byte, and write the bank out as files into a folder
 * that belongs to the test process.
 */
#include "art/sounds/sounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>

#include <unistd.h>

#include "art/sounds/synth.h"
#include "art/sounds/wav.h"

namespace art {

// Names failing cases by clip rather than by bytes.
void PrintTo(const SoundClip& clip, std::ostream* os) { *os << clip.name; }

namespace {

// Synthesised once: every test reads the same bank.
const audio::ClipBank& Bank() {
  // A function-local static is built on the first call and kept until the process ends, so
  // synthesis is paid for once and the const reference stays valid for each test.
  static const std::unique_ptr<const audio::ClipBank> bank = [] {
    auto b = std::make_unique<audio::ClipBank>();
    SynthesizeSounds(*b);
    return b;
  }();
  return *bank;
}

audio::Samples Clip(std::string_view name) {
  // An unknown name gives an empty clip instead of a null dereference; the length checks then fail
  // on 0 seconds with the clip's name in the report.
  audio::ClipData data = Bank().Find(std::string(name));
  return data ? *data : audio::Samples{};
}

TEST(SoundCatalogueTest, HoldsEveryClipTheScriptsPlayAndTheMusic) {
  const std::set<std::string_view> expected{
      "buttonClick", "PlayBtnSound", "pimpleSounds", "FaceCleanSounds", "CameraSounds",
      "EndStepSounds", "NumberSounds", "SparkleSounds", "CreamSounds", "FaceLiquidSounds",
      "LevelComplete", "Brush", "ScissorCut", "CoinsSound", "music"};
  std::set<std::string_view> names;
  std::set<std::string_view> loops;
  for (const SoundClip& c : SoundCatalogue()) {
    names.insert(c.name);
    if (c.loop) loops.insert(c.name);
    EXPECT_TRUE(Bank().Has(std::string(c.name))) << c.name;
  }
  EXPECT_EQ(names, expected);
  EXPECT_EQ(loops, (std::set<std::string_view>{"FaceCleanSounds", "NumberSounds", "CreamSounds", "FaceLiquidSounds",
                                               "Brush", "ScissorCut", "music"}));
  // The loop above walks the catalogue, so it can't notice a clip that is in the bank but not
  // listed; the size comparison does.
  EXPECT_EQ(Bank().Size(), expected.size());
}

// Made one by one behind the running game, the music first: the first scene starts it.
TEST(SoundCatalogueTest, RecipesMakeTheCatalogueClipsWithTheMusicFirst) {
  const std::vector<audio::ClipRecipe> recipes = SoundRecipes();
  ASSERT_EQ(recipes.size(), SoundCatalogue().size());
  EXPECT_EQ(recipes.front().name, kMusicClip);
  for (const audio::ClipRecipe& r : recipes) {
    audio::ClipData expected = Bank().Find(r.name);
    ASSERT_NE(expected, nullptr) << r.name;
    // Samples are compared exactly, without a tolerance, so a recipe run on its own must not
    // depend on which clips were made before it.
    EXPECT_TRUE(r.make({}) == *expected) << r.name;
  }
}

class EveryClipTest : public ::testing::TestWithParam<SoundClip> {};

TEST_P(EveryClipTest, IsAudibleUnclippedAndOfSensibleLength) {
  const SoundClip& c = GetParam();
  const audio::Samples s = Clip(c.name);
  const double seconds = static_cast<double>(s.size()) / audio::kSampleRate;
  const bool music = c.name == kMusicClip;
  const double shortest = music ? 16 : c.loop ? 0.25 : 0.05;
  const double longest = music ? 30 : c.loop ? 4 : 3;
  EXPECT_GE(seconds, shortest);
  EXPECT_LE(seconds, longest);
  // The peak alone would accept a single spike in silence; the Rms bound below also asks for
  // energy across the whole length.
  EXPECT_GT(Peak(s), 0.2);
  EXPECT_LE(Peak(s), 0.9) << "leaves headroom for the mixer";
  EXPECT_GT(Rms(s), 0.01);
  // Comparisons with NaN are false, so a maximum found by comparing can pass over one; each sample
  // is therefore checked by itself.
  EXPECT_TRUE(std::all_of(s.begin(), s.end(), [](float x) { return std::isfinite(x); }));
}

// How far sample i strays from the straight line through the two before it: small for
// smooth sound, large where it jumps.
float Residual(const audio::Samples& s, size_t i) {
  // Indices wrap, so i == n measures the first sample against the last two, which is the loop's
  // seam. Adding n before subtracting keeps the unsigned index from going below zero at i = 0.
  // After 0.1 and 0.2 the line predicts 0.3, so a sample of 0.35 has a residual of 0.05. The clip
  // must not be empty.
  const size_t n = s.size();
  const float before = s[(i + n - 1) % n], before2 = s[(i + n - 2) % n];
  return std::fabs(s[i % n] - (2 * before - before2));
}

// Every onset here rises from zero, so the loop's first sample must carry on from its
// last ones as smoothly as they carried on from each other.
TEST_P(EveryClipTest, JoinsWithoutAClick) {
  const SoundClip& c = GetParam();
  const audio::Samples s = Clip(c.name);
  // Stops here for a missing or tiny clip: front() and back() need a sample, and the loop branch
  // reads the last 32 and the two before them.
  ASSERT_GT(s.size(), 400u);
  if (!c.loop) {
    // A one-shot starts from and fades back to silence.
    EXPECT_LT(std::fabs(s.front()), 0.01);
    EXPECT_LT(std::fabs(s.back()), 0.01);
    return;
  }
  // The roughest of the last 32 steps sets the scale, so a noisy loop may have a rougher seam than
  // a tonal one. The small constant below keeps a nearly silent ending from demanding a perfect
  // match.
  constexpr size_t kBefore = 32;
  float before = 0;
  for (size_t i = s.size() - kBefore; i < s.size(); ++i) before = std::max(before, Residual(s, i));
  EXPECT_LE(Residual(s, s.size()), 2 * before + 1e-4f) << "the end does not lead into the start";
}

// The test name suffix is the clip name, which works because GoogleTest accepts only letters,
// digits and underscores there and wants each name once.
INSTANTIATE_TEST_SUITE_P(Sounds, EveryClipTest, ::testing::ValuesIn(SoundCatalogue().begin(), SoundCatalogue().end()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MusicTest, SitsBelowEveryEffect) {
  const double music = Peak(Clip(kMusicClip));
  for (const SoundClip& c : SoundCatalogue()) {
    if (c.name != kMusicClip) {
      EXPECT_LT(music, Peak(Clip(c.name))) << c.name;
    }
  }
}

TEST(SynthesisTest, IsDeterministic) {
  // A separate bank, because comparing the shared one with itself would prove nothing.
  audio::ClipBank again;
  SynthesizeSounds(again);
  for (const SoundClip& c : SoundCatalogue()) {
    ASSERT_NE(again.Find(std::string(c.name)), nullptr);
    EXPECT_TRUE(*again.Find(std::string(c.name)) == Clip(c.name)) << c.name;
  }
}

TEST(WavTest, EncodesSixteenBitMonoWithClampedSamples) {
  // Covers both ends of the range, values beyond them, a half that needs rounding, and NaN, which
  // has no integer value.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const std::vector<float> samples{0.0f, 1.0f, -1.0f, 2.0f, -2.0f, 0.5f, nan};
  const std::vector<uint8_t> wav = EncodeWav(samples, 44100);
  ASSERT_EQ(wav.size(), 44 + 2 * samples.size());
  EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
  EXPECT_EQ(std::string(wav.begin() + 8, wav.begin() + 16), "WAVEfmt ");
  // WAV numbers are little-endian: the bytes 0x44 0xAC read as 0xAC44, which is 44100. u32 joins
  // two such halves, low half first.
  auto u16 = [&](size_t at) { return static_cast<int>(wav[at] | (wav[at + 1] << 8)); };
  auto u32 = [&](size_t at) { return static_cast<uint32_t>(u16(at)) | (static_cast<uint32_t>(u16(at + 2)) << 16); };
  // The RIFF size leaves out its own first 8 bytes: 7 samples make 44 + 14 = 58 bytes, so the
  // field holds 50.
  EXPECT_EQ(u32(4), wav.size() - 8);
  EXPECT_EQ(u16(20), 1);  // PCM
  EXPECT_EQ(u16(22), 1);  // mono
  EXPECT_EQ(u32(24), 44100u);
  EXPECT_EQ(u16(34), 16);
  EXPECT_EQ(u32(40), 2 * samples.size());
  // Full scale is 32767 on both sides, so -1 gives -32767 and not -32768. 0.5 gives 16383.5,
  // rounded to 16384, and NaN becomes silence.
  const int expected[] = {0, 32767, -32767, 32767, -32767, 16384, 0};
  for (size_t i = 0; i < samples.size(); ++i) {
    EXPECT_EQ(static_cast<int16_t>(u16(44 + 2 * i)), expected[i]) << i;
  }
}

class SoundSheetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time out of each other's folders.
    dir_ = std::filesystem::path(::testing::TempDir()) / ("sound-sheet-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::filesystem::path dir_;
};

TEST_F(SoundSheetTest, WritesEveryClipAsAWav) {
  std::string error;
  // Neither dir_ nor the folder inside it exists at this point, so the call has to create both
  // levels.
  ASSERT_TRUE(WriteSoundSheet(Bank(), (dir_ / "sheet").string(), &error)) << error;
  for (const SoundClip& c : SoundCatalogue()) {
    const auto path = dir_ / "sheet" / (std::string(c.name) + ".wav");
    ASSERT_TRUE(std::filesystem::exists(path)) << path;
    EXPECT_EQ(std::filesystem::file_size(path), 44 + 2 * Clip(c.name).size()) << path;
  }
}

TEST_F(SoundSheetTest, ReportsWhyItCannotWrite) {
  std::filesystem::create_directories(dir_);
  const auto file = dir_ / "not-a-folder";
  // The temporary stream closes at the end of the statement, so the file is on disk before the
  // sheet is asked to use its path as a folder.
  std::ofstream(file) << "x";
  std::string error;
  EXPECT_FALSE(WriteSoundSheet(Bank(), file.string(), &error));
  EXPECT_NE(error.find(file.string()), std::string::npos) << error;

  audio::ClipBank odd;
  // Joined to the sheet folder, this name would land one level up, at escape.wav in dir_. The call
  // must refuse, name the clip in the error and leave that path empty.
  odd.Add("../escape", audio::Samples(10, 0.1f));
  error.clear();
  EXPECT_FALSE(WriteSoundSheet(odd, (dir_ / "odd").string(), &error));
  EXPECT_NE(error.find("../escape"), std::string::npos) << error;
  EXPECT_FALSE(std::filesystem::exists(dir_ / "escape.wav"));
}

}  // namespace
}  // namespace art
