#pragma once
// The raw counterpart of a game frame: the same quads drawn straight with SDL's software
// renderer from textures made beforehand at exactly their drawn size, then read back.
#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/draw_list.h"
#include "platform/engine/sprite.h"
#include "platform/render/raster.h"
#include "platform/render/text_cache.h"

namespace bench {

class RawReplay {
 public:
  RawReplay(int width, int height) : width_(width), height_(height), rgb_(static_cast<size_t>(width) * height * 3) {
    surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
    TTF_Init();
    fonts_ = render::FindQuicksand();
  }
  ~RawReplay() {
    textures_.clear();
    for (auto& [key, font] : open_) TTF_CloseFont(font);
    renderer_.reset();
    TTF_Quit();
  }
  RawReplay(const RawReplay&) = delete;
  RawReplay& operator=(const RawReplay&) = delete;

  // Makes every texture the list needs (untimed: a raw program would have them ready).
  void Prepare(const engine::DrawList& list, const engine::SpriteCatalogue& catalogue) {
    for (const engine::DrawItem& item : list.items) {
      if (item.kind == engine::DrawItem::Kind::Text) {
        TextTexture(item.text);
      } else if (item.kind == engine::DrawItem::Kind::Sprite) {
        if (const engine::SpriteDef* def = catalogue.Find(item.sprite.sprite)) SpriteTexture(*def, item.sprite);
      }
    }
  }

  void Frame(const engine::DrawList& list, const engine::SpriteCatalogue& catalogue) {
    SDL_Renderer* r = renderer_.get();
    SDL_SetRenderDrawColor(r, 255, 244, 232, 255);
    SDL_RenderClear(r);
    for (const engine::DrawItem& item : list.items) {
      if (item.kind == engine::DrawItem::Kind::Text) {
        DrawText(item.text);
        continue;
      }
      const engine::DrawSprite& s = item.sprite;
      const SDL_Rect dst = Place(s.center, s.size);
      if (item.kind == engine::DrawItem::Kind::Rect) {
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(r, Byte(s.color.r), Byte(s.color.g), Byte(s.color.b), Byte(s.color.a));
        SDL_RenderFillRect(r, &dst);
        continue;
      }
      const engine::SpriteDef* def = catalogue.Find(s.sprite);
      SDL_Texture* t = def ? SpriteTexture(*def, s) : nullptr;
      if (!t) continue;
      SDL_SetTextureColorMod(t, Byte(s.color.r), Byte(s.color.g), Byte(s.color.b));
      SDL_SetTextureAlphaMod(t, Byte(s.color.a));
      const int flip = (s.flipX ? SDL_FLIP_HORIZONTAL : 0) | (s.flipY ? SDL_FLIP_VERTICAL : 0);
      if (s.rotation == 0 && flip == 0)
        SDL_RenderCopy(r, t, nullptr, &dst);
      else
        SDL_RenderCopyEx(r, t, nullptr, &dst, -s.rotation, nullptr, static_cast<SDL_RendererFlip>(flip));
    }
    SDL_RenderPresent(r);
    SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGB24, rgb_.data(), width_ * 3);
  }

 private:
  using Key = std::tuple<std::string, int, int, bool>;
  struct TextureDeleter {
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
  };

  static Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }
  float Ppu() const { return height_ / 10.0f; }

  SDL_Rect Place(engine::Vec2 center, engine::Vec2 size) const {
    const int w = static_cast<int>(std::lround(size.x * Ppu())), h = static_cast<int>(std::lround(size.y * Ppu()));
    const int cx = static_cast<int>(std::lround(width_ / 2.0f + center.x * Ppu()));
    const int cy = static_cast<int>(std::lround(height_ / 2.0f - center.y * Ppu()));
    return {cx - w / 2, cy - h / 2, w, h};
  }

  SDL_Texture* Upload(const Key& key, const render::Raster& raster) {
    SDL_Texture* t = SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                       raster.width, raster.height);
    if (!t) return nullptr;
    SDL_UpdateTexture(t, nullptr, raster.pixels.data(), raster.width * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    textures_[key].reset(t);
    return t;
  }

  SDL_Texture* SpriteTexture(const engine::SpriteDef& def, const engine::DrawSprite& s) {
    const SDL_Rect dst = Place(s.center, s.size);
    if (dst.w < 1 || dst.h < 1 || dst.w > 4 * width_ || dst.h > 4 * height_) return nullptr;
    const bool sliced = s.sliced && !def.slice.Empty();
    const Key key{def.name, dst.w, dst.h, sliced};
    if (auto it = textures_.find(key); it != textures_.end()) return it->second.get();
    const render::Raster raster = sliced ? render::RasteriseSliced(def, dst.w, dst.h, height_ / 1920.0f)
                                         : render::RasteriseSprite(def, dst.w, dst.h);
    return Upload(key, raster);
  }

  TTF_Font* Font(bool bold, int pixels) {
    const auto key = std::make_pair(bold, pixels);
    if (auto it = open_.find(key); it != open_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont((bold ? fonts_.bold : fonts_.regular).c_str(), pixels);
    open_[key] = f;
    return f;
  }

  SDL_Texture* TextTexture(const engine::DrawText& t) {
    const int pixels = static_cast<int>(std::lround(t.fontPixels * height_ / 1920.0f));
    const int wrap = static_cast<int>(std::lround(t.box.x * Ppu()));
    const Key key{t.text, pixels, wrap, t.bold};
    if (auto it = textures_.find(key); it != textures_.end()) return it->second.get();
    TTF_Font* font = pixels > 0 ? Font(t.bold, pixels) : nullptr;
    if (!font || t.text.empty()) return nullptr;
    SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, t.text.c_str(), {Byte(t.color.r), Byte(t.color.g), Byte(t.color.b), 255},
                                                    static_cast<Uint32>(std::max(wrap, 0)));
    if (!s) return nullptr;
    SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer_.get(), s);
    SDL_FreeSurface(s);
    textures_[key].reset(tex);
    return tex;
  }

  void DrawText(const engine::DrawText& t) {
    SDL_Texture* tex = TextTexture(t);
    if (!tex) return;
    int w = 0, h = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &w, &h);
    const SDL_Rect at = Place(t.center, {w / Ppu(), h / Ppu()});
    SDL_SetTextureAlphaMod(tex, Byte(t.color.a));
    SDL_RenderCopy(renderer_.get(), tex, nullptr, &at);
  }

  int width_, height_;
  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface_{nullptr, SDL_FreeSurface};
  std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer_{nullptr, SDL_DestroyRenderer};
  render::FontFiles fonts_;
  std::map<std::pair<bool, int>, TTF_Font*> open_;
  std::map<Key, std::unique_ptr<SDL_Texture, TextureDeleter>> textures_;
  std::vector<uint8_t> rgb_;
};

}  // namespace bench
