#pragma once
// 24-bit RGB PNG files through libpng, for screenshots and tests.
#include <cstdint>
#include <string>
#include <vector>

namespace render {

// The PNG file's bytes in memory; rgb as below. On failure says why in error.
bool EncodePngRgb(const std::vector<uint8_t>& rgb, int width, int height, std::vector<uint8_t>& png, std::string& error);
// rgb holds width * height * 3 bytes, top row first. On failure says why in *error.
bool WritePngRgb(const std::string& path, const std::vector<uint8_t>& rgb, int width, int height,
                 std::string* error);
// Reads any PNG as 24-bit RGB (alpha dropped, palettes and grey expanded).
bool ReadPngRgb(const std::string& path, std::vector<uint8_t>& rgb, int& width, int& height,
                std::string* error);

}  // namespace render
