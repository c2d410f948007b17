// The pictures of docs/art/characters.md: dressed characters, studio levels, the two framings,
// the makeover states, the companions and the wardrobe buttons, painted to PNG to look at.
// Not a check: run with --gtest_also_run_disabled_tests --gtest_filter='ArtkitPreview.*'.
// ARTKIT_PREVIEW_DIR picks the folder (default: build/artkit/preview), ARTKIT_PREVIEW_SCALE
// shrinks everything (0.42 for the small copies kept under docs/art/). The pictures are
// 256-colour PNGs; the full-size dressed sheets, in full colour and with captions, come from
// `glowup --art-sheet DIR`.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "art/kit/kit.h"
#include "art/kit/rig.h"
#include "art/pipeline/dressed_sheet.h"
#include "art/pipeline/palette_png.h"
#include "tests/artkit/raster.h"

namespace {

using art::Layer;

std::string OutDir() {
  const char* dir = std::getenv("ARTKIT_PREVIEW_DIR");
  std::string out = dir ? dir : GLOWUP_SOURCE_DIR "/build/artkit/preview";
  std::filesystem::create_directories(out);
  return out;
}

double OutScale() {
  const char* s = std::getenv("ARTKIT_PREVIEW_SCALE");
  return s ? std::atof(s) : 1.0;
}

// The dressed sheets draw at the full view's scale; a third of that matches the other pictures.
constexpr double kDressedShrink = 0.33;

class ArtkitPreview : public ::testing::Test {
 protected:

  // Draws the layers with the face centre at (x, y) of the sheet, rig scale k.
  void Compose(cairo_t* cr, const std::vector<Layer>& layers, double x, double y, double k) const {
    const auto failures = art::Compose(cr, cat_, layers, x - art::rig::kFaceFromPivotX * k,
                                       y + art::rig::kFaceFromPivotY * k, k);
    EXPECT_TRUE(failures.empty()) << failures.front();
  }

  struct Sheet {
    cairo_surface_t* surface;
    cairo_t* cr;
  };
  static Sheet NewSheet(double w, double h) {
    const double s = OutScale();
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(w * s), static_cast<int>(h * s));
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1.0, 0.957, 0.91);
    cairo_paint(cr);
    cairo_scale(cr, s, s);
    return {surface, cr};
  }
  static void Save(Sheet sheet, const std::string& file) {
    cairo_destroy(sheet.cr);
    std::string error;
    EXPECT_TRUE(art::WritePalettePng(sheet.surface, OutDir() + "/" + file, &error)) << error;
    cairo_surface_destroy(sheet.surface);
  }

  const engine::SpriteCatalogue& cat_ = artkit_test::Kit();
};

TEST_F(ArtkitPreview, DISABLED_Dressed) {
  const art::DressedSheetOptions small{OutScale() * kDressedShrink, false, true};
  std::string error;
  EXPECT_TRUE(art::WriteDressedSheet(cat_, OutDir() + "/characters.dressed.png", small, &error)) << error;
  EXPECT_TRUE(art::WriteStudioSheet(cat_, OutDir() + "/characters.studio.png", small, &error)) << error;
}

// The game's two framings on the 1080 x 1920 screen, with the tool box and the zones.
TEST_F(ArtkitPreview, DISABLED_Framings) {
  const double s = 0.32, w = 1080 * s, h = 1920 * s;
  Sheet sheet = NewSheet(w * 3 + 80, h + 40);
  auto screen = [&](double left, engine::Vec2 pos, float scale, const std::vector<Layer>& layers, bool zones) {
    cairo_t* cr = sheet.cr;
    cairo_save(cr);
    cairo_rectangle(cr, left, 20, w, h);
    cairo_set_source_rgb(cr, 0.79, 0.9, 1.0);
    cairo_fill_preserve(cr);
    cairo_clip(cr);
    auto toSheet = [&](engine::Vec2 world) {
      return std::pair{left + (540 + world.x * 192) * s, 20 + (960 - world.y * 192) * s};
    };
    const auto [px, py] = toSheet(pos);
    const auto failures = art::Compose(cr, cat_, layers, px, py, scale * s);
    EXPECT_TRUE(failures.empty()) << failures.front();
    if (zones) {
      const auto [bx, by] = toSheet({-2, 4});
      cairo_rectangle(cr, bx, by, 4 * 192 * s, 8 * 192 * s);
      cairo_set_source_rgba(cr, 0.54, 0.36, 1.0, 0.9);
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
      std::vector<art::rig::Zone> all{art::rig::kFace, art::rig::kUntidyHair, art::rig::kLeftCheekZone,
                                      art::rig::kRightCheekZone};
      for (const auto& z : art::rig::kPimples) all.push_back(z);
      for (const auto& z : art::rig::kCreams) all.push_back(z);
      for (const auto& z : all) {
        const auto [zx, zy] =
            toSheet(art::rig::ToWorld({z.center.x - z.halfWidth, z.center.y + z.halfHeight}, pos, scale));
        const double zw = 2 * z.halfWidth * scale * s, zh = 2 * z.halfHeight * scale * s;
        cairo_rectangle(cr, zx, zy, zw, zh);
        cairo_set_source_rgba(cr, 1.0, 0.36, 0.6, 0.9);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
      }
    }
    cairo_restore(cr);
  };
  using namespace art::rig;
  screen(20, kFullViewPosition, kFullViewScale, art::DressedLook(0, art::SampleOutfits(0)[1]), false);
  std::vector<Layer> messy = art::BaseLook(1);
  messy.insert(
      messy.end() - 1,
      {{"zone.dirt"}, {"zone.pimple1"}, {"zone.pimple2"}, {"zone.pimple3.pop"}, {"zone.cream1"}, {"zone.cream2"}});
  messy.push_back({"char2.hair.untidy"});
  screen(40 + w, kCloseUpPosition, kCloseUpScale, messy, true);
  const art::Outfit umbrella{.eyes = 5, .shirt = 20, .pants = 11, .shoes = 6, .umbrella = 3};
  screen(60 + 2 * w, kFullViewPosition, kFullViewScale, art::DressedLook(2, umbrella), false);
  Save(sheet, "characters.framings.png");
}

TEST_F(ArtkitPreview, DISABLED_Makeover) {
  const double k = 0.3, step = 380;
  Sheet sheet = NewSheet(step * 4 + 40, 460);
  const std::vector<std::vector<Layer>> extras{
      {{"zone.dirt"}, {"zone.pimple1"}, {"zone.pimple2"}, {"zone.pimple3"}},
      {{"zone.foam"}},
      {{"zone.pimple1.pop"}, {"zone.pimple2.pop"}, {"zone.pimple3.pop"}, {"zone.cream1"}, {"zone.cream2"}},
      {}};
  for (int i = 0; i < 4; ++i) {
    const int c = i % 3;
    std::vector<Layer> layers = art::BaseLook(c, i == 3);
    layers.insert(layers.end() - 1, extras[static_cast<size_t>(i)].begin(), extras[static_cast<size_t>(i)].end());
    if (i == 0) layers.push_back({art::kit::CharacterName(c, "hair.untidy")});
    cairo_save(sheet.cr);
    cairo_rectangle(sheet.cr, 20 + i * step, 0, step - 10, 460);
    cairo_clip(sheet.cr);
    Compose(sheet.cr, layers, 20 + i * step + step / 2, 240, k);
    cairo_restore(sheet.cr);
  }
  Save(sheet, "characters.makeover.png");
}

// Every wardrobe button, one row per category.
TEST_F(ArtkitPreview, DISABLED_Buttons) {
  const double cell = 64, label = 96;
  Sheet sheet = NewSheet(label + cell * 25 + 10, cell * art::kit::kWardrobe.size() + 10);
  for (size_t row = 0; row < art::kit::kWardrobe.size(); ++row) {
    const auto& category = art::kit::kWardrobe[row];
    const double y = 5 + row * cell;
    cairo_set_source_rgb(sheet.cr, 0.29, 0.18, 0.31);
    cairo_set_font_size(sheet.cr, 15);
    cairo_move_to(sheet.cr, 6, y + cell / 2 + 5);
    cairo_show_text(sheet.cr, std::string(category.name).c_str());
    for (int i = 0; i < category.count; ++i) {
      const engine::SpriteDef& def = *cat_.Find(art::kit::ItemThumbName(category.name, i));
      const double k = (cell - 4) / def.size.x;
      cairo_save(sheet.cr);
      cairo_translate(sheet.cr, label + i * cell + 2, y + 2);
      cairo_scale(sheet.cr, k, k);
      def.paint(sheet.cr);
      cairo_restore(sheet.cr);
    }
  }
  Save(sheet, "characters.buttons.png");
}

TEST_F(ArtkitPreview, DISABLED_Companions) {
  const double k = 0.14;
  // One row per makeover level: its character between her two friends.
  Sheet sheet = NewSheet(900, 600 * art::kit::kMakeoverCharacters);
  const art::Outfit party{.hair = 0, .lips = 6, .blush = 0, .pants = 13, .earrings = 1, .necklace = 1};
  for (int level = 0; level < art::kit::kMakeoverCharacters; ++level) {
    const double y = 140 + 600 * level;
    Compose(sheet.cr, {{"companion" + std::to_string(2 * level + 1)}}, 150, y, k);
    Compose(sheet.cr, art::DressedLook(level, party), 450, y, k);
    Compose(sheet.cr, {{"companion" + std::to_string(2 * level + 2)}}, 750, y, k);
  }
  Save(sheet, "characters.companions.png");
}

}  // namespace
