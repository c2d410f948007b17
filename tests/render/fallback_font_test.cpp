// Characters Quicksand lacks are drawn with a font that has them, not as its empty box.
#include <gtest/gtest.h>

#include "platform/render/font_set.h"

namespace render::test {
namespace {

// Ink per column: a glyph of strokes has columns of varying coverage; a missing-glyph box
// is two full-height walls with thin top and bottom between them.
std::vector<int> ColumnInk(SDL_Surface* s) {
  std::vector<int> ink(static_cast<size_t>(s->w), 0);
  SDL_LockSurface(s);
  for (int y = 0; y < s->h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) ink[static_cast<size_t>(x)] += (row[x] >> 24) > 128;
  }
  SDL_UnlockSurface(s);
  return ink;
}

SurfacePtr Argb(SurfacePtr s) {
  return SurfacePtr(s ? SDL_ConvertSurfaceFormat(s.get(), SDL_PIXELFORMAT_ARGB8888, 0) : nullptr);
}

TEST(FallbackFont, CjkCharactersAreDrawnWithAFontThatHasThem) {
  engine::Log log;
  log.SetStderr(false);
  FontSet fonts(log);
  ASSERT_EQ(fonts.Error(), "");
  for (const char32_t cp : {U'日', U'本', U'한', U'😀'}) {
    const std::string file = FindFallbackFont(cp);
    ASSERT_FALSE(file.empty()) << "no font for U+" << std::hex << static_cast<uint32_t>(cp)
                               << " (install fonts-wqy-microhei and fonts-symbola)";
    EXPECT_EQ(file.find("uicksand"), std::string::npos) << file;
  }
  const SDL_Color plum{0x4A, 0x2E, 0x4F, 255};
  SurfacePtr drawn = Argb(fonts.Render("本", true, 96, 0, engine::TextAlign::Center, plum));
  ASSERT_TRUE(drawn);
  // Quicksand alone, for the box it draws for a character it lacks.
  FontPtr quicksand(TTF_OpenFont(FindQuicksand().bold.c_str(), 96));
  ASSERT_TRUE(quicksand);
  SurfacePtr box = Argb(SurfacePtr(TTF_RenderUTF8_Blended(quicksand.get(), "本", plum)));
  ASSERT_TRUE(box);
  const std::vector<int> glyph = ColumnInk(drawn.get()), missing = ColumnInk(box.get());
  int glyphInk = 0, distinct = 0;
  std::vector<bool> seen(static_cast<size_t>(drawn->h) + 1, false);
  for (int v : glyph) {
    glyphInk += v;
    distinct += !seen[static_cast<size_t>(v)];
    seen[static_cast<size_t>(v)] = true;
  }
  EXPECT_GT(glyphInk, 96 * 96 / 20) << "the fallback glyph has almost no ink";
  // 本's strokes give many column profiles; the box's walls and rails give two or three.
  EXPECT_GT(distinct, 4);
  EXPECT_NE(glyph, missing);
}

TEST(FallbackFont, MixedTextsKeepOneLineAndMeasureAsDrawn) {
  engine::Log log;
  log.SetStderr(false);
  FontSet fonts(log);
  ASSERT_EQ(fonts.Error(), "");
  const std::string name = "Mia 日本";
  SurfacePtr drawn = fonts.Render(name, true, 56, 0, engine::TextAlign::Center, {0, 0, 0, 255});
  ASSERT_TRUE(drawn);
  EXPECT_EQ(drawn->w, fonts.Measure(name, true, 56));
  EXPECT_LT(drawn->h, 56 * 2) << "one line, not two";
  EXPECT_GT(fonts.Measure(name, true, 56), fonts.Measure("Mia", true, 56));
}

// A text needing more fonts than stay open keeps the ones its runs are drawn with.
TEST(FallbackFont, ATextNeedingMoreFontsThanStayOpenIsDrawnWhole) {
  engine::Log log;
  log.SetStderr(false);
  FontSet fonts(log, 1);
  ASSERT_EQ(fonts.Error(), "");
  const std::string name = "Mia 日本 😀";
  const int width = fonts.Measure(name, true, 56);
  EXPECT_GT(width, fonts.Measure("Mia 日本", true, 56));
  SurfacePtr drawn = fonts.Render(name, true, 56, 0, engine::TextAlign::Center, {0, 0, 0, 255});
  ASSERT_TRUE(drawn);
  EXPECT_EQ(drawn->w, width);
}

TEST(FallbackFont, Utf8RoundTripsAndMalformedBytesBecomeReplacements) {
  for (const std::string& s : {std::string("Mia"), std::string("日本"), std::string("é😀")})
    EXPECT_EQ([&] {
      std::string back;
      for (char32_t cp : DecodeUtf8(s)) back += EncodeUtf8(cp);
      return back;
    }(), s);
  EXPECT_EQ(DecodeUtf8("a\xff" "b"), (std::vector<char32_t>{U'a', 0xFFFD, U'b'}));
  EXPECT_EQ(DecodeUtf8("\xe6\x97"), (std::vector<char32_t>{0xFFFD, 0xFFFD}));
}

}  // namespace
}  // namespace render::test
