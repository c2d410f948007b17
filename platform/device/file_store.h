#pragma once
// Writing files so that a crash never leaves half of one: the bytes go to a temporary file
// in the same folder, are flushed to the disk, and only then take their name.
#include <cstdint>
#include <string>
#include <vector>

namespace device {

// A single file or folder name: not empty, no '/', not "." or "..", no control characters.
bool IsPlainName(const std::string& name);

// Stores bytes under folder/fileName (the folder is made). A name in use keeps its file:
// the new one becomes "stem-2.ext", "stem-3.ext", ... The stored path goes to storedPath.
bool StoreNewFile(const std::string& folder, const std::string& fileName, const std::vector<uint8_t>& bytes,
                  std::string& storedPath, std::string& error);

// Writes bytes to path through a temporary file and a rename (no flush to the disk: for
// caches, which are made again when lost).
bool ReplaceFile(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error);

}  // namespace device
