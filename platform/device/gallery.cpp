/*
 * Does picture file work on worker jobs and hands one image pick at a time to whoever can answer
 * it. In the saving and loading methods, the lambda given to Jobs::Run does the slow work, and the
 * Completion it returns carries the result to the caller's callback. A pick lives in the shared
 * slot waiting_, which the system chooser, the registered picker or a dropped file may answer.
 * Answer empties the slot before calling back, so a second answer finds nothing to call.
 */
#include "platform/device/gallery.h"

#include <glib.h>

#include <cstdlib>
#include <filesystem>

#include <fmt/format.h>

#include "platform/device/file_store.h"
#include "platform/device/picture_file.h"

namespace device {

namespace {
namespace fs = std::filesystem;

std::string Home() {
  const char* home = g_get_home_dir();
  return home && *home ? home : ".";
}

// The completions capture this pointer, so copying such a closure does not copy the pixels.
std::shared_ptr<const engine::Picture> Share(engine::Picture p) {
  return std::make_shared<const engine::Picture>(std::move(p));
}

// Answers a pick once: the first answer takes the callback out of its slot.
void Answer(const std::shared_ptr<Gallery::Picked>& slot, std::optional<std::string> path) {
  if (!slot || !*slot) return;
  // The callback leaves the slot before it runs, because it may start another pick or cause a
  // drop. The slot is then cleared explicitly, since a moved-from std::function need not be empty.
  Gallery::Picked done = std::move(*slot);
  *slot = {};
  done(std::move(path));
}
}  // namespace

std::string DesktopPicturesDir() {
  const char* dir = g_get_user_special_dir(G_USER_DIRECTORY_PICTURES);
  return dir && *dir ? dir : Home() + "/Pictures";
}

std::string DesktopCacheDir() {
  const char* dir = g_get_user_cache_dir();
  return (dir && *dir ? std::string(dir) : Home() + "/.cache") + "/glowup";
}

Gallery::Gallery() : picturesDir_(DesktopPicturesDir()), cacheDir_(DesktopCacheDir()) {}

// The name check keeps an album directly under the pictures folder: "a/b" and ".." both give an
// empty path, which SaveImage refuses.
std::string Gallery::AlbumDir(const std::string& album) const {
  return IsPlainName(album) ? picturesDir_ + "/" + album : std::string();
}

void Gallery::SaveImage(engine::Engine& e, engine::ObjectId owner, std::vector<uint8_t> rgb, int width, int height,
                        const std::string& album, const std::string& fileName, Saved done) {
  const std::string folder = AlbumDir(album);
  if (folder.empty()) {
    e.log().Error("gallery: \"" + album + "\" is not an album name");
    if (done) done(false, "bad album name");
    return;
  }
  // The answer goes through the gallery, so the path is recorded even if done's owner is gone.
  auto work = [&e, owner, rgb = std::move(rgb), width, height, folder, fileName, done = std::move(done)]() mutable {
    std::vector<uint8_t> png;
    std::string error, stored;
    // Storing is tried only after encoding worked, so error holds the reason of whichever step
    // failed.
    const bool ok = EncodePng(rgb, width, height, png, error) && StoreNewFile(folder, fileName, png, stored, error);
    return engine::Jobs::Completion([&e, owner, ok, stored, error, done = std::move(done)] {
      if (ok) {
        e.prefs().SetString(kSavedPathKey, stored);
        Of(e).lastCapturePath_ = stored;
      } else {
        e.log().Error("gallery: the picture was not saved: " + error);
      }
      // The job runs under an empty id, not the owner's, so the owner has to be checked here. If
      // it is gone, only its callback is skipped.
      if (done && e.Resolve(owner)) done(ok, ok ? stored : error);
    });
  };
  e.jobs().Run(engine::ObjectId{}, std::move(work));
}

void Gallery::LoadImage(engine::Engine& e, engine::ObjectId owner, const std::string& path, int maxSize, Loaded done) {
  e.jobs().Run(owner, [path, maxSize, done = std::move(done)] {
    engine::Picture picture;
    std::string error;
    const bool ok = LoadPicture(path, maxSize, picture, error);
    auto shared = ok ? Share(std::move(picture)) : nullptr;
    return engine::Jobs::Completion([shared, error, done] { done(shared, error); });
  });
}

// The name combines a hash of the path, the modification time and the asked size, so an edited
// picture or another size gets a new entry instead of a stale one. A 128x96 request ends in
// "-128x96.png".
std::string Gallery::ThumbnailPath(const std::string& path, int width, int height) const {
  std::error_code ec;
  const auto stamp = fs::last_write_time(path, ec);
  // With no readable time there is no key; LoadThumbnail takes the empty path as "do not use the
  // cache".
  if (ec) return {};
  const auto ticks = static_cast<uint64_t>(stamp.time_since_epoch().count());
  return fmt::format("{}/thumbnails/{:016x}-{:x}-{}x{}.png", cacheDir_, std::hash<std::string>{}(path), ticks, width,
                     height);
}

void Gallery::LoadThumbnail(engine::Engine& e, engine::ObjectId owner, const std::string& path, int width, int height,
                            Loaded done) {
  // Worked out before the job starts, so the worker never reads cacheDir_, which SetCacheDir can
  // change.
  const std::string cached = ThumbnailPath(path, width, height);
  e.jobs().Run(owner, [path, cached, width, height, done = std::move(done)] {
    engine::Picture picture;
    std::string error;
    std::error_code ec;
    // A cached file is already scaled, hence the 0. If it is missing or cannot be decoded, the
    // source is loaded below and the entry written again.
    bool ok = !cached.empty() && fs::exists(cached, ec) && LoadPicture(cached, 0, picture, error);
    if (!ok && LoadPicture(path, 0, picture, error)) {
      picture = FitInside(picture, width, height);
      std::vector<uint8_t> png;
      std::string ignored;  // a cache that cannot be written only costs time
      if (!cached.empty() && EncodePng(picture, png, ignored)) ReplaceFile(cached, png, ignored);
      ok = true;
    }
    auto shared = ok ? Share(std::move(picture)) : nullptr;
    return engine::Jobs::Completion([shared, error, done] { done(shared, error); });
  });
}

void Gallery::PickImage(engine::Engine& e, const std::string& mime, const std::string& title, Picked done) {
  Answer(waiting_, std::nullopt);  // a new pick replaces one still open
  waiting_ = std::make_shared<Picked>(std::move(done));
  // The picker gets only a weak hold on the slot. Once a newer pick has replaced waiting_, a late
  // answer locks to null and is dropped instead of answering the wrong pick.
  auto answer = [slot = std::weak_ptr<Picked>(waiting_)](std::optional<std::string> path) {
    Answer(slot.lock(), std::move(path));
  };
  if (systemPicker_) {
    systemPicker_(mime, title, std::move(answer));
    return;
  }
  if (!picker_ || !e.Resolve(pickerOwner_)) {
    e.log().Error("gallery: no picker for " + mime + (title.empty() ? "" : " (" + title + ")"));
    Answer(waiting_, std::nullopt);
    return;
  }
  picker_(std::move(answer));
}

void Gallery::SetPicker(engine::ObjectId owner, Picker picker) {
  pickerOwner_ = owner;
  picker_ = std::move(picker);
}

void Gallery::SetDropTarget(engine::ObjectId owner, Picked target) {
  dropOwner_ = owner;
  dropTarget_ = std::move(target);
}

void Gallery::Drop(engine::Engine& e, const std::string& path) {
  // The slot object outlives its answer, so both tests are needed: a slot with an empty callback
  // means that pick is over and the file goes to the drop target.
  if (waiting_ && *waiting_) {
    Answer(waiting_, path);
    return;
  }
  if (dropTarget_ && e.Resolve(dropOwner_)) dropTarget_(path);
}

}  // namespace device
