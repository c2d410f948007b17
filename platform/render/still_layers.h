#pragma once
// Runs of draw items that stay the same from frame to frame (a character's layers, a
// backdrop and its scenery) are drawn once into one texture and copied from it while they
// stay, so a busy frame blends each pixel of them once instead of once per layer.
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/engine/draw_list.h"
#include "platform/render/letterbox.h"
#include "platform/render/sdl_handles.h"

namespace render {

// Everything about an item that shows on screen, hashed.
uint64_t ItemKey(const engine::DrawItem& item);
// Items a composed layer may hold: whole, unturned sprites, plain quads and unturned texts.
bool Composable(const engine::DrawItem& item);

class StillLayers {
 public:
  // A run this short is drawn as it is.
  static constexpr size_t kMinRun = 3;
  // Frames a run holds still before its layer is begun: what changes every few frames (a
  // blink, a pulse) would cost a composition each time and save nothing. Made over a frame
  // or two, the layer is ready about eight frames in.
  static constexpr int kStillFrames = 6;

  struct Layer {
    TexturePtr texture;
    PixelRect at;  // in game-area pixels
    uint64_t lastUsed = 0;
  };

  // A layer being made a share of work a frame: its target cleared, the run's parts drawn
  // into it in order, then, when see-through, made straight a band of rows at a time. It is
  // never drawn until whole; a frame that does not draw its run ends it.
  struct Partial {
    uint64_t run = 0;
    TexturePtr target;
    PixelRect at, base;  // the box, and the first part's quad clipped to the screen
    size_t parts = 0;    // drawn so far, counted from the run's first
    bool opaqueBase = false;
    int rows = 0;        // rows made straight so far
    bool opaque = true;  // whether every row made straight so far is opaque
    bool busy = false;   // its target is being drawn into now
    bool dropped = false;  // dropped while busy: it ends once its step is over
    uint64_t lastUsed = 0;
  };

  // Where the runs of this frame start and end: [first, last) of items unchanged since
  // the frame before and composable.
  std::vector<std::pair<size_t, size_t>> Runs(const std::vector<uint64_t>& keys,
                                              const std::vector<engine::DrawItem>& items) const;
  static uint64_t RunKey(const std::vector<uint64_t>& keys, size_t first, size_t last);

  // The composed layer of a run, if made.
  Layer* Find(uint64_t run, uint64_t frame);
  // A run is composed once it has held still for kStillFrames, one run at a time.
  bool Ready(uint64_t run) const;
  // The layer being made, if it is this run's; it counts as worked on in this frame.
  Partial* Making(uint64_t run, uint64_t frame);
  void Start(Partial partial);
  void Abandon() { making_.reset(); }
  // A finished layer; the one being made, if any, ends.
  void Keep(uint64_t run, Layer layer);
  void Saw(uint64_t run);
  // Not worth composing (its parts hardly overlap): it is not tried again while it stays.
  void Decline(uint64_t run) { declined_.insert(run); }
  // Ends the frame: layers not drawn in it go, and so does the one being made if its run was
  // not drawn; this frame's items become the still ones.
  void EndFrame(std::vector<uint64_t> keys, uint64_t frame);
  void Clear();
  uint64_t Made() const { return made_; }
  // Bytes of the composed layers held now, the one being made too; they count against the
  // texture budget.
  size_t Bytes() const;
  // Drops the layers (not what has been seen), to give their room to sprites.
  void DropLayers();

 private:
  std::unordered_set<uint64_t> previous_;  // item keys of the frame before
  std::unordered_map<uint64_t, int> seen_, seenNow_;  // run -> frames it has held still
  std::unordered_map<uint64_t, Layer> layers_;
  std::optional<Partial> making_;
  std::unordered_set<uint64_t> declined_;
  uint64_t made_ = 0;
  size_t bytes_ = 0;
};

}  // namespace render
