#pragma once
// Texts rendered with SDL_ttf in the game's rounded font (Quicksand, with fallbacks for the
// characters it lacks), cached as textures per text, weight, pixel size, wrap width,
// alignment and colour. The colour is baked in because a colour-modulated copy takes
// SDL's slow generic blitter; alpha is applied when drawn, so fades cost nothing.
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "platform/engine/draw_list.h"
#include "platform/engine/log.h"
#include "platform/render/font_set.h"
#include "platform/render/sdl_handles.h"
#include "platform/render/sprite_cache.h"

namespace render {

class TextCache {
 public:
  // Texts not drawn for this many frames are dropped.
  static constexpr uint64_t kKeepFrames = 600;

  explicit TextCache(engine::Log& log);
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  const std::string& Error() const { return fonts_.Error(); }

  // Empty view when the text is blank, the font is missing or rendering failed.
  // wrapWidth 0 breaks lines only at '\n'.
  TextureView Get(SDL_Renderer* renderer, const std::string& text, bool bold, int pixels, int wrapWidth,
                  engine::TextAlign align, SDL_Color color, uint64_t frame);
  // Ends the frame; texts it did not draw go, least recently drawn first, while the
  // textures take more than the budget (a counting score makes a text per value).
  void EndFrame(uint64_t frame);
  void Clear();
  void SetBudget(size_t bytes) { budget_ = bytes; }
  size_t Bytes() const { return bytes_; }
  // Texts rendered since the start (not found cached).
  uint64_t Made() const { return made_; }

 private:
  struct Entry {
    TexturePtr texture;
    int width = 0, height = 0;
    uint64_t lastUsed = 0;
  };

  engine::Log& log_;
  // Textures go before the fonts they were drawn with; declared after, destroyed first.
  FontSet fonts_;
  std::unordered_map<std::string, Entry> texts_;
  size_t bytes_ = 0;
  size_t budget_ = SIZE_MAX;
  bool reportedRenderError_ = false;
  uint64_t made_ = 0;
};

}  // namespace render
