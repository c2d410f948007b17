#pragma once
// Collecting one frame's draw items: sorting layer, then order in layer, then tree order.
#include <vector>

#include "platform/engine/draw_list.h"

namespace engine {

class Engine;

// What a draw list holds: what the camera sees this frame, or everything the objects
// would draw, switched off or out of sight too (the sprites a scene may ever show).
enum class DrawScope { Visible, Everything };

class DrawContext {
 public:
  DrawContext(const Engine& engine, DrawScope scope) : engine_(engine), scope_(scope) {}
  const Engine& engine() const { return engine_; }
  DrawScope scope() const { return scope_; }

  // Items with their own sort key (sprite renderers, particles). Visible lists drop items
  // wholly outside the camera's view.
  void Add(int layer, int order, DrawItem item);
  // Interface items take the key of the canvas they sit under.
  void AddUi(DrawItem item) { Add(uiLayer, uiOrder, std::move(item)); }

  int uiLayer = 0, uiOrder = 0;

  void EmitSorted(DrawList& out);

 private:
  struct Entry {
    int layer, order;
    size_t seq;
    DrawItem item;
  };
  bool Outside(const DrawItem& item) const;

  const Engine& engine_;
  DrawScope scope_;
  std::vector<Entry> entries_;
};

}  // namespace engine
