#include "platform/render/png.h"

#include <png.h>

#include <cstdio>
#include <filesystem>

namespace render {

namespace {

void SetError(std::string* error, std::string text) {
  if (error) *error = std::move(text);
}

}  // namespace

bool EncodePngRgb(const std::vector<uint8_t>& rgb, int width, int height, std::vector<uint8_t>& png, std::string& error) {
  if (width <= 0 || height <= 0 || rgb.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 3) {
    error = "the image is empty or its size does not match its pixels";
    return false;
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGB;
  png_alloc_size_t size = 0;
  // The first call measures, the second writes.
  for (const bool writing : {false, true}) {
    if (writing) png.resize(size);
    if (!png_image_write_to_memory(&image, writing ? png.data() : nullptr, &size, 0, rgb.data(), width * 3, nullptr)) {
      error = std::string("cannot encode the image: ") + image.message;
      return false;
    }
  }
  png.resize(size);
  return true;
}

bool WritePngRgb(const std::string& path, const std::vector<uint8_t>& rgb, int width, int height,
                 std::string* error) {
  std::vector<uint8_t> png;
  std::string why;
  if (!EncodePngRgb(rgb, width, height, png, why)) {
    SetError(error, "cannot write " + path + ": " + why);
    return false;
  }
  // Written beside the target and renamed, so a failed write never leaves half a file.
  const std::string temp = path + ".part";
  FILE* f = std::fopen(temp.c_str(), "wb");
  const bool written = f && std::fwrite(png.data(), 1, png.size(), f) == png.size();
  const bool closed = f && std::fclose(f) == 0;
  std::error_code ec;
  if (written && closed) std::filesystem::rename(temp, path, ec);
  if (!written || !closed || ec) {
    SetError(error, "cannot write " + path + (ec ? ": " + ec.message() : std::string()));
    std::remove(temp.c_str());
    return false;
  }
  return true;
}

bool ReadPngRgb(const std::string& path, std::vector<uint8_t>& rgb, int& width, int& height,
                std::string* error) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) {
    SetError(error, "cannot read " + path + ": " + image.message);
    return false;
  }
  image.format = PNG_FORMAT_RGB;
  std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
    SetError(error, "cannot read " + path + ": " + image.message);
    png_image_free(&image);
    return false;
  }
  rgb = std::move(pixels);
  width = static_cast<int>(image.width);
  height = static_cast<int>(image.height);
  return true;
}

}  // namespace render
