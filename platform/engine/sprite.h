#pragma once
// Sprites are painted from code: a definition carries its size and a painter, and the
// renderer rasterises it at the size it is drawn.
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/math.h"

typedef struct _cairo cairo_t;

namespace engine {

// Reference pixels (the 1080 x 1920 screen) per world unit: the camera shows 10 units.
inline constexpr float kPixelsPerUnit = 192.0f;

struct NineSlice {
  float left = 0, right = 0, top = 0, bottom = 0;  // borders in reference pixels
  bool Empty() const { return left == 0 && right == 0 && top == 0 && bottom == 0; }
};

struct SpriteDef {
  std::string name;
  Vec2 size;                // reference pixels; world size is size / kPixelsPerUnit
  Vec2 pivot{0.5f, 0.5f};   // 0..1 from the lower-left corner
  NineSlice slice;          // non-empty for stretchable panels
  // Paints into a user space of size.x by size.y (y down), already scaled to the target.
  std::function<void(cairo_t*)> paint;
  // Families group sprites on contact sheets ("ui.buttons", "character.hair", ...).
  std::string family;

  // Where the quad's centre lies from the pivot, for a quad drawn at `drawn` size.
  Vec2 CenterFromPivot(Vec2 drawn) const { return {(0.5f - pivot.x) * drawn.x, (0.5f - pivot.y) * drawn.y}; }
};

// Name -> definition. Filled by the art code at start-up; read by components and the renderer.
class SpriteCatalogue {
 public:
  void Add(SpriteDef def);
  const SpriteDef* Find(const std::string& name) const;
  bool Has(const std::string& name) const { return Find(name) != nullptr; }
  // Sprites made at run time (photos) go again; renderers drop their textures when
  // Removals() has moved since they last looked.
  void Remove(const std::string& name);
  uint64_t Removals() const { return removals_; }
  std::vector<std::string> Names() const;
  std::vector<std::string> Families() const;
  std::vector<std::string> InFamily(const std::string& family) const;

 private:
  std::unordered_map<std::string, SpriteDef> defs_;
  std::vector<std::string> order_;
  uint64_t removals_ = 0;
};

}  // namespace engine
