/*
 * Writes files so that a final name leads to complete content. The bytes first go to a temporary
 * file in the target's folder, which then gets its final name in one step. StoreNewFile looks for
 * a free name and flushes the file and its folder to disk; ReplaceFile renames over the old file
 * without flushing. Failures return false with a message in error, and a temporary file already
 * made is unlinked.
 */
#include "platform/device/file_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace device {

namespace {
namespace fs = std::filesystem;

// Names past this many clashes in one folder are not worth trying.
constexpr int kMostClashes = 10000;

std::string Reason() { return std::strerror(errno); }

bool WriteAll(int fd, const std::vector<uint8_t>& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    // A signal that came before any byte was written is no failure. A short write goes round again
    // with the rest.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// A temporary file beside the target, written (and flushed when durable) and closed.
bool WriteTemp(const std::string& folder, const std::vector<uint8_t>& bytes, bool durable, std::string& temp,
               std::string& error) {
  // The same folder means the same file system, which link and rename both need. mkstemp writes
  // the real name over the X's.
  std::string pattern = folder + "/.glowup-XXXXXX";
  const int fd = mkstemp(pattern.data());
  if (fd < 0) {
    error = "cannot write in " + folder + ": " + Reason();
    return false;
  }
  temp = pattern;
  const bool ok = WriteAll(fd, bytes) && (!durable || fsync(fd) == 0);
  // Read before close, which may change errno.
  const std::string why = ok ? "" : Reason();
  // close can report a write error that came late, so its result counts too.
  if (close(fd) != 0 || !ok) {
    error = "cannot write in " + folder + ": " + (why.empty() ? Reason() : why);
    unlink(temp.c_str());
    return false;
  }
  return true;
}

// For look.png, n = 1 gives look.png, n = 2 gives look-2.png and n = 3 gives look-3.png.
std::string Candidate(const std::string& fileName, int n) {
  if (n == 1) return fileName;
  const fs::path p(fileName);
  return p.stem().string() + "-" + std::to_string(n) + p.extension().string();
}

void SyncFolder(const std::string& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  // The file already has its name by now, so a folder that cannot be flushed does not turn the
  // store into a failure.
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

bool MakeFolder(const std::string& folder, std::string& error) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) {
    error = "cannot make the folder " + folder + ": " + ec.message();
    return false;
  }
  return true;
}
}  // namespace

bool IsPlainName(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  // Without the cast, UTF-8 bytes above 0x7F would be negative where char is signed and be refused
  // as control characters.
  for (const char c : name)
    if (c == '/' || static_cast<unsigned char>(c) < 0x20) return false;
  return true;
}

bool StoreNewFile(const std::string& folder, const std::string& fileName, const std::vector<uint8_t>& bytes,
                  std::string& storedPath, std::string& error) {
  if (!IsPlainName(fileName)) {
    error = "\"" + fileName + "\" is not a file name";
    return false;
  }
  std::string temp;
  if (!MakeFolder(folder, error) || !WriteTemp(folder, bytes, true, temp, error)) return false;
  // link() never replaces a file, so a name taken meanwhile is skipped, not overwritten.
  for (int n = 1; n <= kMostClashes; ++n) {
    const std::string target = folder + "/" + Candidate(fileName, n);
    if (link(temp.c_str(), target.c_str()) == 0) {
      // Both names now lead to the same file, so removing the temporary one leaves the content in
      // place.
      unlink(temp.c_str());
      SyncFolder(folder);
      storedPath = target;
      return true;
    }
    if (errno == EEXIST) continue;
    // File systems without hard links: take the first free name with a rename.
    if (errno != EPERM && errno != ENOTSUP && errno != EOPNOTSUPP) break;
    std::error_code ec;
    if (fs::exists(target, ec)) continue;
    if (rename(temp.c_str(), target.c_str()) != 0) break;
    SyncFolder(folder);
    storedPath = target;
    return true;
  }
  // The message is built before unlink, which may change errno.
  error = "cannot store " + fileName + " in " + folder + ": " + Reason();
  unlink(temp.c_str());
  return false;
}

bool ReplaceFile(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error) {
  const std::string folder = fs::path(path).parent_path().string();
  std::string temp;
  if (!MakeFolder(folder, error) || !WriteTemp(folder, bytes, false, temp, error)) return false;
  if (rename(temp.c_str(), path.c_str()) != 0) {
    error = "cannot write " + path + ": " + Reason();
    unlink(temp.c_str());
    return false;
  }
  return true;
}

}  // namespace device
