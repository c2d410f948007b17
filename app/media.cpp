#include "app/media.h"

#include <cairo.h>

#include <filesystem>
#include <iostream>

#include "art/catalogue.h"
#include "art/pipeline/contact_sheet.h"
#include "art/sounds/sounds.h"
#include "art/ui/screens.h"
#include "platform/render/frame_reader.h"
#include "platform/render/renderer.h"

namespace app {

int WriteArtSheets(const std::string& dir) {
  engine::SpriteCatalogue catalogue;
  art::RegisterAll(catalogue);
  std::string error;
  if (!art::WriteArtSheets(catalogue, dir, &error)) {
    std::cerr << "glowup: art sheets: " << error << "\n";
    return 1;
  }
  return 0;
}

int WriteSoundSheets(const std::string& dir) {
  audio::ClipBank bank;
  art::SynthesizeSounds(bank);
  std::string error;
  if (!art::WriteSoundSheet(bank, dir, &error)) {
    std::cerr << "glowup: sound sheet: " << error << "\n";
    return 1;
  }
  return 0;
}

int WriteIcons(const std::string& dir, const std::string& name) {
  engine::SpriteCatalogue catalogue;
  art::RegisterAll(catalogue);
  const engine::SpriteDef* icon = catalogue.Find(art::kAppIconSprite);
  if (!icon || !icon->paint) {
    std::cerr << "glowup: icons: no sprite " << art::kAppIconSprite << "\n";
    return 1;
  }
  for (int side : {16, 24, 32, 48, 64, 128, 256, 512}) {
    const std::string size = std::to_string(side) + "x" + std::to_string(side);
    const auto folder = std::filesystem::path(dir) / size / "apps";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, side, side);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, side / icon->size.x, side / icon->size.y);
    icon->paint(cr);
    cairo_destroy(cr);
    const std::string path = (folder / (name + ".png")).string();
    const cairo_status_t written = cairo_surface_write_to_png(surface, path.c_str());
    cairo_surface_destroy(surface);
    if (written != CAIRO_STATUS_SUCCESS) {
      std::cerr << "glowup: icons: cannot write " << path << ": " << cairo_status_to_string(written) << "\n";
      return 1;
    }
  }
  return 0;
}

namespace {
// One offscreen target per run, so sprites are rasterised once, not for every shot. It lives
// with the run (and its log).
struct ScreenshotTarget {
  std::unique_ptr<render::Renderer> renderer;
};

// The run's offscreen target with the current frame drawn on it; null when there is none.
render::Renderer* DrawOffscreen(engine::Engine& e, int width, int height) {
  auto& renderer = e.Statics<ScreenshotTarget>().renderer;
  if (!renderer) renderer = render::Renderer::CreateOffscreen(width, height, e.log());
  if (!renderer) return nullptr;
  engine::DrawList list;
  e.BuildDrawList(list);
  renderer->Draw(list, e.sprites());
  return renderer.get();
}

int Width(int w) { return w > 0 ? w : render::kReferenceWidth; }
int Height(int h) { return h > 0 ? h : render::kReferenceHeight; }
}  // namespace

std::function<engine::Engine::FrameReader(engine::Engine&)> OffscreenFrames(int w, int h) {
  return [width = Width(w), height = Height(h)](engine::Engine& e) {
    return [&e, width, height](std::vector<uint8_t>& rgb, int& outW, int& outH) {
      render::Renderer* renderer = DrawOffscreen(e, width, height);
      return renderer && render::GameAreaReader(*renderer)(rgb, outW, outH);
    };
  };
}

scenario::ScreenshotFn OffscreenScreenshots(int w, int h) {
  return [width = Width(w), height = Height(h)](engine::Engine& e, const std::string& path, std::string& error) {
    render::Renderer* renderer = DrawOffscreen(e, width, height);
    if (!renderer) {
      error = "no offscreen target";
      return false;
    }
    std::error_code ec;
    const auto folder = std::filesystem::path(path).parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    return renderer->SavePng(path, &error);
  };
}

}  // namespace app
