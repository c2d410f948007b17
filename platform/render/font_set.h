#pragma once
// The fonts a text is drawn with: Quicksand for everything it covers, and for each
// character it lacks (CJK, emoji, …) the font fontconfig names for that character.
// Texts Quicksand covers whole take SDL_ttf's own wrapped rendering; mixed texts are laid
// out run by run (one run per font) on a shared baseline.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/draw_list.h"
#include "platform/engine/log.h"
#include "platform/render/sdl_handles.h"

namespace render {

struct FontFiles {
  std::string regular, bold;
  std::string error;  // empty when both were found
};

// Finds Quicksand in the Debian package's folder, then through fontconfig.
FontFiles FindQuicksand();
// A font file that has a glyph for the code point, found through fontconfig; empty if none.
std::string FindFallbackFont(char32_t codePoint);

class FontSet {
 public:
  static constexpr size_t kMaxFonts = 24;

  // maxFonts: how many opened fonts stay open at once.
  explicit FontSet(engine::Log& log, size_t maxFonts = kMaxFonts);
  ~FontSet();
  FontSet(const FontSet&) = delete;
  FontSet& operator=(const FontSet&) = delete;

  // Empty when Quicksand was found and SDL_ttf started; otherwise what to install.
  const std::string& Error() const { return error_; }

  // Width in pixels of one line of text at `pixels`; 0 when nothing can be measured.
  int Measure(const std::string& text, bool bold, int pixels);
  // The text drawn in colour on a transparent surface; null when it cannot be drawn.
  // wrapWidth 0 breaks lines only at '\n'.
  SurfacePtr Render(const std::string& text, bool bold, int pixels, int wrapWidth, engine::TextAlign align,
                    SDL_Color color);

 private:
  struct Run {
    TTF_Font* font;
    std::string utf8;
  };
  struct OpenFont {
    FontPtr font;
    uint64_t lastUsed = 0;
  };
  TTF_Font* Open(const std::string& file, int pixels);
  TTF_Font* Main(bool bold, int pixels);
  // One line split where the font changes; false when a font cannot be opened.
  bool Runs(const std::string& line, bool bold, int pixels, std::vector<Run>& out);
  // Whether Quicksand covers every character of the text.
  bool MainCovers(TTF_Font* main, const std::string& text) const;
  SurfacePtr RenderMixed(const std::string& text, bool bold, int pixels, engine::TextAlign align, SDL_Color color);

  engine::Log& log_;
  size_t maxFonts_;
  bool ttfReady_ = false;
  FontFiles files_;
  std::string error_;
  std::unordered_map<std::string, OpenFont> fonts_;        // key: pixels/file
  std::unordered_map<char32_t, std::string> fallbacks_;    // code point -> file ("" = none)
  uint64_t uses_ = 0;
  uint64_t keepSince_ = 0;  // fonts used from this use on draw the text at hand
  bool reportedOpenError_ = false;
};

// UTF-8 to code points; a malformed byte reads as U+FFFD.
std::vector<char32_t> DecodeUtf8(const std::string& text);
// One code point as UTF-8.
std::string EncodeUtf8(char32_t codePoint);

}  // namespace render
