#include "platform/render/font_set.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace render {

namespace {

constexpr const char* kPackageHint =
    "the game's font Quicksand is not installed; install the Debian package fonts-quicksand "
    "(apt-get install fonts-quicksand)";
constexpr const char* kKnownFolder = "/usr/share/fonts/truetype/quicksand/";
constexpr char32_t kReplacement = 0xFFFD;

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

// fontconfig's best match for the pattern, with the match itself for further checks.
struct Match {
  FcPattern* pattern = nullptr;
  ~Match() {
    if (pattern) FcPatternDestroy(pattern);
  }
};

void MatchPattern(FcPattern* query, Match& out) {
  FcConfigSubstitute(nullptr, query, FcMatchPattern);
  FcDefaultSubstitute(query);
  FcResult result = FcResultNoMatch;
  out.pattern = FcFontMatch(nullptr, query, &result);
  FcPatternDestroy(query);
}

std::string FileOf(const Match& m) {
  FcChar8* path = nullptr;
  if (!m.pattern || FcPatternGetString(m.pattern, FC_FILE, 0, &path) != FcResultMatch) return {};
  return reinterpret_cast<const char*>(path);
}

// fontconfig always answers with some font; accept it only when it really is Quicksand.
std::string MatchQuicksand(const char* pattern) {
  if (!FcInit()) return {};
  FcPattern* query = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
  if (!query) return {};
  Match m;
  MatchPattern(query, m);
  FcChar8* family = nullptr;
  if (!m.pattern || FcPatternGetString(m.pattern, FC_FAMILY, 0, &family) != FcResultMatch) return {};
  if (Lower(reinterpret_cast<const char*>(family)).find("quicksand") == std::string::npos) return {};
  return FileOf(m);
}

std::string FirstExisting(std::initializer_list<const char*> names) {
  for (const char* name : names) {
    std::error_code ec;
    const std::string path = std::string(kKnownFolder) + name;
    if (std::filesystem::is_regular_file(path, ec)) return path;
  }
  return {};
}

int WrapAlign(engine::TextAlign align) {
  switch (align) {
    case engine::TextAlign::Left: return TTF_WRAPPED_ALIGN_LEFT;
    case engine::TextAlign::Right: return TTF_WRAPPED_ALIGN_RIGHT;
    default: return TTF_WRAPPED_ALIGN_CENTER;
  }
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines(1);
  for (char c : text) {
    if (c == '\n') lines.emplace_back(); else lines.back() += c;
  }
  return lines;
}

bool Provided(TTF_Font* font, char32_t cp) { return TTF_GlyphIsProvided32(font, static_cast<Uint32>(cp)) != 0; }

}  // namespace

std::vector<char32_t> DecodeUtf8(const std::string& text) {
  std::vector<char32_t> out;
  for (size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    const int length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + static_cast<size_t>(length) > text.size()) {
      out.push_back(kReplacement);
      ++i;
      continue;
    }
    char32_t cp = length == 1 ? c : c & (0x7F >> length);
    bool ok = true;
    for (int k = 1; k < length; ++k) {
      const unsigned char next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
      ok = ok && (next & 0xC0) == 0x80;
      cp = (cp << 6) | (next & 0x3F);
    }
    out.push_back(ok && cp <= 0x10FFFF ? cp : kReplacement);
    i += ok ? static_cast<size_t>(length) : 1;
  }
  return out;
}

std::string EncodeUtf8(char32_t cp) {
  std::string s;
  if (cp < 0x80) {
    s += static_cast<char>(cp);
  } else if (cp < 0x800) {
    s += static_cast<char>(0xC0 | (cp >> 6));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    s += static_cast<char>(0xE0 | (cp >> 12));
    s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    s += static_cast<char>(0xF0 | (cp >> 18));
    s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  }
  return s;
}

FontFiles FindQuicksand() {
  FontFiles files;
  // The Debian package's folder first: it is where the font is on the game's platform,
  // and it spares loading fontconfig's whole configuration at start-up. Medium rather
  // than Regular: Quicksand's regular strokes get thin at small sizes.
  files.regular = FirstExisting({"Quicksand-Medium.ttf", "Quicksand-Regular.ttf"});
  if (files.regular.empty()) files.regular = MatchQuicksand("Quicksand:weight=medium");
  files.bold = FirstExisting({"Quicksand-Bold.ttf"});
  if (files.bold.empty()) files.bold = MatchQuicksand("Quicksand:weight=bold");
  if (files.regular.empty() || files.bold.empty()) files.error = kPackageHint;
  return files;
}

std::string FindFallbackFont(char32_t codePoint) {
  if (!FcInit()) return {};
  FcPattern* query = FcPatternCreate();
  FcCharSet* wanted = FcCharSetCreate();
  FcCharSetAddChar(wanted, static_cast<FcChar32>(codePoint));
  FcPatternAddCharSet(query, FC_CHARSET, wanted);
  // Outline fonts only: SDL_ttf scales them to any size.
  FcPatternAddBool(query, FC_SCALABLE, FcTrue);
  FcCharSetDestroy(wanted);
  FcConfigSubstitute(nullptr, query, FcMatchPattern);
  FcDefaultSubstitute(query);
  // The best match may still lack the character (it weighs the family first): take the
  // first font in fontconfig's order that really has it.
  FcResult result = FcResultNoMatch;
  FcFontSet* fonts = FcFontSort(nullptr, query, FcFalse, nullptr, &result);
  FcPatternDestroy(query);
  if (!fonts) return {};
  std::string file;
  for (int i = 0; i < fonts->nfont && file.empty(); ++i) {
    FcCharSet* has = nullptr;
    FcBool scalable = FcFalse;
    FcChar8* path = nullptr;
    if (FcPatternGetCharSet(fonts->fonts[i], FC_CHARSET, 0, &has) == FcResultMatch &&
        FcCharSetHasChar(has, static_cast<FcChar32>(codePoint)) &&
        FcPatternGetBool(fonts->fonts[i], FC_SCALABLE, 0, &scalable) == FcResultMatch && scalable &&
        FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &path) == FcResultMatch)
      file = reinterpret_cast<const char*>(path);
  }
  FcFontSetDestroy(fonts);
  return file;
}

FontSet::FontSet(engine::Log& log, size_t maxFonts) : log_(log), maxFonts_(maxFonts), files_(FindQuicksand()) {
  ttfReady_ = TTF_Init() == 0;
  error_ = ttfReady_ ? files_.error : std::string("SDL_ttf failed to start: ") + TTF_GetError();
}

FontSet::~FontSet() {
  fonts_.clear();
  if (ttfReady_) TTF_Quit();
}

TTF_Font* FontSet::Open(const std::string& file, int pixels) {
  const std::string key = std::to_string(pixels) + "/" + file;
  ++uses_;
  if (auto it = fonts_.find(key); it != fonts_.end()) {
    it->second.lastUsed = uses_;
    return it->second.font.get();
  }
  // Textures keep their pixels, so a closed font only costs a reopen; a font the text at
  // hand is drawn with stays open, over the cap if need be, until a later text.
  while (fonts_.size() >= maxFonts_) {
    const auto oldest = std::min_element(fonts_.begin(), fonts_.end(), [](const auto& a, const auto& b) {
      return a.second.lastUsed < b.second.lastUsed;
    });
    if (oldest->second.lastUsed >= keepSince_) break;
    fonts_.erase(oldest);
  }
  FontPtr font(TTF_OpenFont(file.c_str(), pixels));
  if (!font) {
    if (!reportedOpenError_) log_.Error("render: cannot open font " + file + ": " + TTF_GetError());
    reportedOpenError_ = true;
    return nullptr;
  }
  TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT);
  TTF_Font* raw = font.get();
  fonts_[key] = OpenFont{std::move(font), uses_};
  return raw;
}

TTF_Font* FontSet::Main(bool bold, int pixels) {
  if (!ttfReady_ || !error_.empty()) return nullptr;
  return Open(bold ? files_.bold : files_.regular, std::clamp(pixels, 1, 1024));
}

bool FontSet::MainCovers(TTF_Font* main, const std::string& text) const {
  for (char32_t cp : DecodeUtf8(text))
    if (cp != '\n' && !Provided(main, cp)) return false;
  return true;
}

bool FontSet::Runs(const std::string& line, bool bold, int pixels, std::vector<Run>& out) {
  TTF_Font* main = Main(bold, pixels);
  if (!main) return false;
  for (char32_t cp : DecodeUtf8(line)) {
    TTF_Font* font = main;
    if (!Provided(main, cp)) {
      auto [it, fresh] = fallbacks_.try_emplace(cp);
      if (fresh) it->second = FindFallbackFont(cp);
      // No font has it: Quicksand's box says so honestly.
      if (!it->second.empty()) font = Open(it->second, std::clamp(pixels, 1, 1024));
      if (!font) font = main;
    }
    if (out.empty() || out.back().font != font) out.push_back({font, {}});
    out.back().utf8 += EncodeUtf8(cp);
  }
  return true;
}

int FontSet::Measure(const std::string& text, bool bold, int pixels) {
  keepSince_ = uses_ + 1;
  std::vector<Run> runs;
  if (!Runs(text, bold, pixels, runs)) return 0;
  int total = 0;
  for (const Run& r : runs) {
    int w = 0, h = 0;
    if (TTF_SizeUTF8(r.font, r.utf8.c_str(), &w, &h) == 0) total += w;
  }
  return total;
}

SurfacePtr FontSet::Render(const std::string& text, bool bold, int pixels, int wrapWidth, engine::TextAlign align,
                           SDL_Color color) {
  keepSince_ = uses_ + 1;
  TTF_Font* main = Main(bold, pixels);
  if (!main) return nullptr;
  if (!MainCovers(main, text)) return RenderMixed(text, bold, pixels, align, color);
  TTF_SetFontWrappedAlign(main, WrapAlign(align));
  return SurfacePtr(TTF_RenderUTF8_Blended_Wrapped(main, text.c_str(), SDL_Color{color.r, color.g, color.b, 255},
                                                   static_cast<Uint32>(std::max(wrapWidth, 0))));
}

// Mixed texts break only at '\n': they are names and short labels, not paragraphs.
SurfacePtr FontSet::RenderMixed(const std::string& text, bool bold, int pixels, engine::TextAlign align,
                                SDL_Color color) {
  struct Line {
    std::vector<SurfacePtr> pieces;
    std::vector<int> ascents;
    int width = 0;
  };
  std::vector<Line> lines;
  int ascent = 0, descent = 0, width = 0;
  for (const std::string& source : Lines(text)) {
    Line line;
    std::vector<Run> runs;
    if (!Runs(source, bold, pixels, runs)) return nullptr;
    for (const Run& r : runs) {
      SurfacePtr piece(TTF_RenderUTF8_Blended(r.font, r.utf8.c_str(), SDL_Color{color.r, color.g, color.b, 255}));
      if (!piece) continue;
      ascent = std::max(ascent, TTF_FontAscent(r.font));
      descent = std::max(descent, piece->h - TTF_FontAscent(r.font));
      line.width += piece->w;
      line.ascents.push_back(TTF_FontAscent(r.font));
      line.pieces.push_back(std::move(piece));
    }
    width = std::max(width, line.width);
    lines.push_back(std::move(line));
  }
  const int lineHeight = ascent + descent;
  if (width <= 0 || lineHeight <= 0) return nullptr;
  SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, width, lineHeight * static_cast<int>(lines.size()), 32,
                                                SDL_PIXELFORMAT_ARGB8888));
  if (!out) return nullptr;
  SDL_FillRect(out.get(), nullptr, 0);
  for (size_t i = 0; i < lines.size(); ++i) {
    const Line& line = lines[i];
    int x = align == engine::TextAlign::Left ? 0 : align == engine::TextAlign::Right ? width - line.width
                                                                                      : (width - line.width) / 2;
    for (size_t k = 0; k < line.pieces.size(); ++k) {
      SDL_Surface* piece = line.pieces[k].get();
      // Every run sits on the line's baseline, whatever its font's ascent.
      SDL_Rect at{x, static_cast<int>(i) * lineHeight + ascent - line.ascents[k], piece->w, piece->h};
      SDL_SetSurfaceBlendMode(piece, SDL_BLENDMODE_NONE);
      SDL_BlitSurface(piece, nullptr, out.get(), &at);
      x += piece->w;
    }
  }
  return out;
}

}  // namespace render
