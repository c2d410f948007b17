// Any bytes given as a picture file: the loader either refuses them with a reason or gives a
// picture of the size it says, which scales and encodes again.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/device/picture_file.h"

namespace {

// One file per fuzzing process, rewritten for every input and removed at exit.
struct InputFile {
  std::string path =
      (std::filesystem::temp_directory_path() / ("glowup-fuzz-picture-" + std::to_string(getpid()) + ".png")).string();
  ~InputFile() { std::remove(path.c_str()); }
};

const std::string& InputPath() {
  static const InputFile file;
  return file.path;
}

bool WriteInput(const uint8_t* data, size_t size) {
  std::FILE* f = std::fopen(InputPath().c_str(), "wb");
  if (!f) return false;
  const bool ok = std::fwrite(data, 1, size, f) == size;
  return std::fclose(f) == 0 && ok;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!WriteInput(data, size)) std::abort();
  // Caps small enough that a hostile header cannot take the fuzzer's memory.
  device::PictureLimits limits;
  limits.maxFileBytes = 1 << 20;
  limits.maxSide = 2048;
  limits.maxPixels = 1 << 20;
  const int maxSide = size > 0 ? data[size - 1] % 64 : 0;  // 0: full size
  engine::Picture picture;
  std::string error;
  if (!device::LoadPicture(InputPath(), maxSide, picture, error, limits)) {
    if (error.empty()) std::abort();
    return 0;
  }
  if (picture.width <= 0 || picture.height <= 0 ||
      picture.pixels.size() != static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height)) {
    std::abort();
  }
  if (maxSide > 0 && (picture.width > maxSide || picture.height > maxSide)) std::abort();
  std::vector<uint8_t> png;
  if (!device::EncodePng(device::FitInside(picture, 7, 5), png, error)) std::abort();
  return 0;
}
