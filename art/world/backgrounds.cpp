#include "art/world/backgrounds.h"

#include <array>
#include <string>

#include "art/palette.h"
#include "art/ui/shapes.h"
#include "art/world/scenery.h"
#include "art/world/scenes.h"
#include "platform/engine/sprite.h"
#include "shell/categories.h"

namespace art {
namespace {

struct Scene {
  const char* name;
  void (*paint)(cairo_t*);
};

// The wardrobe's background page shows these in order: bg.00 .. bg.11.
constexpr std::array<Scene, 12> kWardrobe{{
    {"bedroom", Bedroom},
    {"beach", Beach},
    {"garden", Garden},
    {"city street", CityStreet},
    {"stage", Stage},
    {"park", Park},
    {"cafe", Cafe},
    {"snowy village", SnowyVillage},
    {"classroom", Classroom},
    {"night sky", NightSky},
    {"ballroom", Ballroom},
    {"candy land", CandyLand},
}};
static_assert(static_cast<int>(kWardrobe.size()) == shell::Row(shell::Category::Backgrounds).itemCount,
              "one picture per background of the category table");

constexpr double kThumb = 220;
constexpr double kThumbInset = 6;
// The square of the scene a thumbnail shows: full width, centred on the character.
constexpr double kCropTop = 400;

void Thumbnail(cairo_t* cr, void (*scene)(cairo_t*)) {
  const double side = kThumb - 2 * kThumbInset;
  const double r = 34;
  cairo_save(cr);
  RoundedRectPath(cr, kThumbInset, kThumbInset, side, side, r);
  cairo_clip(cr);
  cairo_save(cr);
  cairo_translate(cr, kThumbInset, kThumbInset);
  cairo_scale(cr, side / kSceneW, side / kSceneW);
  cairo_translate(cr, 0, -kCropTop);
  scene(cr);
  cairo_restore(cr);
  cairo_restore(cr);
  RoundedRectPath(cr, kThumbInset + 3, kThumbInset + 3, side - 6, side - 6, r - 3);
  Stroke(cr, palette::kWhite, 6);
  RoundedRectPath(cr, kThumbInset, kThumbInset, side, side, r);
  Outline(cr);
}

std::string Index(size_t i) { return (i < 10 ? "0" : "") + std::to_string(i); }

engine::SpriteDef Def(std::string name, std::string family, engine::Vec2 size,
                      std::function<void(cairo_t*)> paint) {
  engine::SpriteDef def;
  def.name = std::move(name);
  def.family = std::move(family);
  def.size = size;
  def.paint = std::move(paint);
  return def;
}

}  // namespace

void RegisterBackgrounds(engine::SpriteCatalogue& catalogue) {
  const engine::Vec2 screen{static_cast<float>(kSceneW), static_cast<float>(kSceneH)};
  const engine::Vec2 thumb{static_cast<float>(kThumb), static_cast<float>(kThumb)};
  for (size_t i = 0; i < kWardrobe.size(); ++i) {
    const auto paint = kWardrobe[i].paint;
    const std::string name = "bg." + Index(i);
    catalogue.Add(Def(name, "backgrounds", screen, paint));
    catalogue.Add(Def(name + ".thumb", "backgrounds", thumb,
                      [paint](cairo_t* cr) { Thumbnail(cr, paint); }));
  }
  catalogue.Add(Def("bg.menu", "screens", screen, MenuBackdrop));
  // The salons of levels 1, 2 and 3.
  const std::array<std::pair<const char*, SalonLook>, 3> salons{{{"bg.salon", {palette::kBlushPink, palette::kLavender}},
                                                                 {"bg.salon2", {palette::kMint, palette::kSky}},
                                                                 {"bg.salon3", {palette::kPeach, palette::kCandyPink}}}};
  for (const auto& [name, look] : salons)
    catalogue.Add(Def(name, "screens", screen, [look = look](cairo_t* cr) { Salon(cr, look); }));
  catalogue.Add(Def("bg.studio", "screens", screen, Studio));
}

}  // namespace art
