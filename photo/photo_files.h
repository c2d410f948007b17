#pragma once
// The album's file rules: picture names from the prefix and the local time, the folder of
// a saved picture, and the listing of the folder's PNG files.
#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace photo {

// prefix + "yyyy-MM-dd_HH-mm-ss" + ".png": Look2024-03-05_14-07-09.png.
std::string PictureFileName(const std::string& prefix, const std::tm& local);
// Where prefix first occurs in path, or -1 (as the log lines print it).
long PrefixIndex(const std::string& path, const std::string& prefix);
// The text of path before the first occurrence of prefix; nothing when it does not occur.
std::optional<std::string> FolderOf(const std::string& path, const std::string& prefix);
// Every "*.png" entry of folder, as full paths, in the order the file system gives them.
// A folder that cannot be read lists nothing.
std::vector<std::string> ListPngs(const std::string& folder);

}  // namespace photo
