/*
 * Turns a text and its style into a texture once and hands out the stored one afterwards. Get
 * builds a string key from the style and the text, and on a miss renders a surface, uploads it and
 * stores the entry. Its views borrow the texture, so they hold until EndFrame or Clear removes the
 * entry. bytes_ follows each insertion and removal, and EndFrame measures it against the budget.
 */
#include "platform/render/text_cache.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <utility>
#include <vector>

#include "platform/render/blitter.h"

namespace render {

namespace {
// Readable by the renderer's blitter where it draws (see ReadableAccess).
TexturePtr MakeTexture(SDL_Renderer* renderer, SDL_Surface& surface) {
  SurfacePtr converted;
  SDL_Surface* argb = &surface;
  if (surface.format->format != SDL_PIXELFORMAT_ARGB8888) {
    converted.reset(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_ARGB8888, 0));
    argb = converted.get();
  }
  if (!argb || SDL_MUSTLOCK(argb)) return nullptr;
  TexturePtr texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, ReadableAccess(renderer), argb->w, argb->h));
  if (!texture || SDL_UpdateTexture(texture.get(), nullptr, argb->pixels, argb->pitch) != 0) return nullptr;
  return texture;
}

// A failed entry keeps width and height 0, so it counts for no bytes.
size_t TextBytes(const auto& entry) { return static_cast<size_t>(entry.width) * static_cast<size_t>(entry.height) * 4; }

bool Blank(const std::string& text) {
  // The unsigned char parameter matters: isspace is undefined for negative values, which UTF-8
  // bytes can be as plain char. An empty text counts as blank too.
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}
}  // namespace

TextCache::TextCache(engine::Log& log) : log_(log), fonts_(log) {
  if (!fonts_.Error().empty()) log_.Error("render: " + fonts_.Error());
}

TextureView TextCache::Get(SDL_Renderer* renderer, const std::string& text, bool bold, int pixels, int wrapWidth,
                           engine::TextAlign align, SDL_Color color, uint64_t frame) {
  if (!fonts_.Error().empty() || Blank(text)) return {};
  // Clamping comes before the key is built, so sizes 0 and -5 share the entry for 1.
  pixels = std::clamp(pixels, 1, 1024);
  wrapWidth = std::max(wrapWidth, 0);
  const uint32_t rgb = (uint32_t{color.r} << 16) | (uint32_t{color.g} << 8) | color.b;
  // The text goes last because it may itself contain a slash. A white "Play" at 32 pixels, bold,
  // unwrapped, with alignment value 1 gives "32b0/1/16777215/Play".
  std::string key = std::to_string(pixels) + (bold ? "b" : "r") + std::to_string(wrapWidth) + "/" +
                    std::to_string(static_cast<int>(align)) + "/" + std::to_string(rgb) + "/" + text;
  if (auto it = texts_.find(key); it != texts_.end()) {
    it->second.lastUsed = frame;
    return {it->second.texture.get(), it->second.width, it->second.height, false};
  }
  Entry entry;
  entry.lastUsed = frame;
  ++made_;
  SurfacePtr surface = fonts_.Render(text, bold, pixels, wrapWidth, align, color);
  if (surface) entry.texture = MakeTexture(renderer, *surface);
  if (entry.texture) {
    entry.width = surface->w;
    entry.height = surface->h;
    bytes_ += TextBytes(entry);
    SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeLinear);
  } else if (!reportedRenderError_) {
    reportedRenderError_ = true;
    log_.Error(std::string("render: cannot render text '") + text + "': " + TTF_GetError());
  }
  // Failures are cached too, so a bad text costs one attempt, not one per frame.
  auto [it, inserted] = texts_.emplace(std::move(key), std::move(entry));
  return {it->second.texture.get(), it->second.width, it->second.height, false};
}

void TextCache::EndFrame(uint64_t frame) {
  const auto drop = [this](auto it) {
    bytes_ -= TextBytes(it->second);
    return texts_.erase(it);
  };
  // The sweep runs on one frame in 60, so an entry last used in frame 10 passes at 600 (590 idle)
  // and goes at 660 (650 idle).
  if (frame % 60 == 0)
    for (auto it = texts_.begin(); it != texts_.end();)
      it = frame - it->second.lastUsed > kKeepFrames ? drop(it) : std::next(it);
  if (bytes_ <= budget_) return;
  std::vector<std::pair<uint64_t, std::string>> old;
  // Keys are copied out so that erasing does not disturb this loop. Texts drawn in this frame are
  // left out, so the total can stay above the budget when they alone exceed it.
  for (const auto& [key, entry] : texts_)
    if (entry.lastUsed != frame) old.emplace_back(entry.lastUsed, key);
  std::sort(old.begin(), old.end());
  for (size_t i = 0; i < old.size() && bytes_ > budget_; ++i) drop(texts_.find(old[i].second));
}

void TextCache::Clear() {
  texts_.clear();
  bytes_ = 0;
}

}  // namespace render
