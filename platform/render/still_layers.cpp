/*
 * Finds runs of neighbouring draw items that are unchanged since the frame before and keeps the
 * books for the textures that stand in for them. Items are reduced to hash keys: Runs compares
 * this frame's keys with those EndFrame stored last time, and RunKey names a run in the counts,
 * the layers and the declined set. Saw has to be called for a run before EndFrame in the same
 * frame, or its count of still frames starts over. The drawing is left to the caller.
 */
#include "platform/render/still_layers.h"

#include <bit>
#include <functional>
#include <string>

namespace render {

namespace {

// The result depends on order, so the same items stacked differently give another run key.
void Mix(uint64_t& h, uint64_t v) { h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2); }
void Mix(uint64_t& h, float v) { Mix(h, static_cast<uint64_t>(std::bit_cast<uint32_t>(v))); }

size_t BoxBytes(const PixelRect& box) { return static_cast<size_t>(box.w) * static_cast<size_t>(box.h) * 4; }
size_t LayerBytes(const StillLayers::Layer& layer) { return BoxBytes(layer.at); }

uint64_t TextKey(const engine::DrawText& t) {
  uint64_t h = static_cast<uint64_t>(std::hash<std::string>{}(t.text));
  for (float v : {t.center.x, t.center.y, t.box.x, t.box.y, t.fontPixels, t.color.r, t.color.g, t.color.b, t.color.a,
                  t.rotation})
    Mix(h, v);
  Mix(h, static_cast<uint64_t>(t.bold) | static_cast<uint64_t>(t.align) << 1);
  return h;
}

}  // namespace

uint64_t ItemKey(const engine::DrawItem& item) {
  uint64_t h = static_cast<uint64_t>(item.kind);
  if (item.kind == engine::DrawItem::Kind::Text) {
    Mix(h, TextKey(item.text));
    return h;
  }
  const engine::DrawSprite& s = item.sprite;
  Mix(h, static_cast<uint64_t>(std::hash<std::string>{}(s.sprite)));
  for (float v : {s.center.x, s.center.y, s.size.x, s.size.y, s.rotation, s.color.r, s.color.g, s.color.b, s.color.a,
                  s.fillAmount})
    Mix(h, v);
  // The flags share one word: flipY with sliced gives 2 + 4 = 6. The origin goes through uint32_t
  // so that a negative value does not sign-extend into the top bits.
  Mix(h, static_cast<uint64_t>(s.flipX) | static_cast<uint64_t>(s.flipY) << 1 | static_cast<uint64_t>(s.sliced) << 2 |
             static_cast<uint64_t>(s.fillClockwise) << 3 | static_cast<uint64_t>(s.fill) << 4 |
             static_cast<uint64_t>(static_cast<uint32_t>(s.fillOrigin)) << 8);
  return h;
}

bool Composable(const engine::DrawItem& item) {
  if (item.kind == engine::DrawItem::Kind::Text) return item.text.rotation == 0;
  const engine::DrawSprite& s = item.sprite;
  return s.rotation == 0 && (s.fill == engine::FillMethod::None || s.fillAmount >= 1);
}

std::vector<std::pair<size_t, size_t>> StillLayers::Runs(const std::vector<uint64_t>& keys,
                                                         const std::vector<engine::DrawItem>& items) const {
  std::vector<std::pair<size_t, size_t>> runs;
  for (size_t i = 0; i < items.size();) {
    size_t end = i;
    while (end < items.size() && Composable(items[end]) && previous_.contains(keys[end])) ++end;
    if (end - i >= kMinRun) runs.emplace_back(i, end);
    // An item that cannot join a run leaves end at i, so it is stepped over or the loop would not
    // advance. With a changed item at 3 of 5, the run is [0, 3), then i goes 3, 4, and the single
    // item left is too short.
    i = end > i ? end : i + 1;
  }
  return runs;
}

uint64_t StillLayers::RunKey(const std::vector<uint64_t>& keys, size_t first, size_t last) {
  uint64_t h = last - first;
  for (size_t i = first; i < last; ++i) Mix(h, keys[i]);
  return h;
}

bool StillLayers::Ready(uint64_t run) const {
  auto it = seen_.find(run);
  // seen_ holds the counts up to the frame before, hence the + 1 for this one: with kStillFrames
  // at 6, a stored count of 5 is enough.
  return !making_ && it != seen_.end() && it->second + 1 >= kStillFrames && !declined_.contains(run);
}

StillLayers::Partial* StillLayers::Making(uint64_t run, uint64_t frame) {
  if (!making_ || making_->run != run) return nullptr;
  making_->lastUsed = frame;
  return &*making_;
}

void StillLayers::Start(Partial partial) { making_ = std::move(partial); }

void StillLayers::Keep(uint64_t run, Layer layer) {
  making_.reset();
  bytes_ += LayerBytes(layer);
  Layer& kept = layers_[run];
  // A fresh map entry has no texture and takes nothing off; a replaced layer gives its bytes back.
  bytes_ -= kept.texture ? LayerBytes(kept) : 0;
  kept = std::move(layer);
  ++made_;
}

// One dropped mid-draw is as good as gone: its room is not held for it.
size_t StillLayers::Bytes() const { return bytes_ + (making_ && !making_->dropped ? BoxBytes(making_->at) : 0); }

void StillLayers::Saw(uint64_t run) {
  auto it = seen_.find(run);
  // Reading from seen_ and writing to seenNow_ makes a second call in the same frame harmless.
  seenNow_[run] = it == seen_.end() ? 1 : std::min(it->second + 1, kStillFrames);
}

StillLayers::Layer* StillLayers::Find(uint64_t run, uint64_t frame) {
  auto it = layers_.find(run);
  if (it == layers_.end()) return nullptr;
  it->second.lastUsed = frame;
  return &it->second;
}

void StillLayers::EndFrame(std::vector<uint64_t> keys, uint64_t frame) {
  std::erase_if(layers_, [this, frame](const auto& entry) {
    if (entry.second.lastUsed == frame) return false;
    bytes_ -= LayerBytes(entry.second);
    return true;
  });
  if (making_ && making_->lastUsed != frame) making_.reset();
  previous_ = std::unordered_set<uint64_t>(keys.begin(), keys.end());
  seen_.swap(seenNow_);
  seenNow_.clear();
  // This has to follow the swap, so that a run not seen in this frame loses its declined mark
  // together with its count.
  std::erase_if(declined_, [this](uint64_t run) { return !seen_.contains(run); });
}

void StillLayers::DropLayers() {
  layers_.clear();
  bytes_ = 0;
  // A target being drawn into cannot go mid-draw.
  if (making_ && making_->busy) making_->dropped = true; else making_.reset();
}

void StillLayers::Clear() {
  DropLayers();
  declined_.clear();
  previous_.clear();
  seen_.clear();
  seenNow_.clear();
}

}  // namespace render
