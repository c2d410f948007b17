#pragma once
// The gallery: albums are folders under the user's pictures folder. Saving, loading and
// thumbnails run on the engine's worker jobs; their answers come back on the main thread,
// each to a live owner object. Picking goes to the in-game picker a scene registers, and
// a picture file dropped on the window is a pick too.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/picture.h"

namespace device {

// The user's pictures folder as the desktop defines it (XDG_PICTURES_DIR in user-dirs.dirs),
// falling back to ~/Pictures.
std::string DesktopPicturesDir();
// $XDG_CACHE_HOME/glowup, falling back to ~/.cache/glowup.
std::string DesktopCacheDir();

class Gallery {
 public:
  // Where a stored picture's path is kept across runs.
  static constexpr const char* kSavedPathKey = "OldPath";

  using Saved = std::function<void(bool stored, const std::string& pathOrError)>;
  using Loaded = std::function<void(std::shared_ptr<const engine::Picture> picture, const std::string& error)>;
  using Picked = std::function<void(std::optional<std::string> path)>;
  // Shows a picker and answers once through the callback it is given.
  using Picker = std::function<void(Picked answer)>;
  // The desktop's own chooser, when the run has one.
  using SystemPicker = std::function<void(const std::string& mime, const std::string& title, Picked answer)>;

  // The desktop's folders; a run with its own data folder sets others.
  Gallery();
  // This run's gallery (one per run, like every static of the game).
  static Gallery& Of(engine::Engine& e) { return e.Statics<Gallery>(); }

  const std::string& PicturesDir() const { return picturesDir_; }
  void SetPicturesDir(std::string dir) { picturesDir_ = std::move(dir); }
  void SetCacheDir(std::string dir) { cacheDir_ = std::move(dir); }
  // The album's folder, or empty when the album name is not a plain folder name.
  std::string AlbumDir(const std::string& album) const;
  // The path of the picture this run saved last (empty until one was stored).
  const std::string& LastCapturePath() const { return lastCapturePath_; }

  // Encodes rgb (width * height * 3, top row first) as PNG and stores it in the album under
  // fileName, keeping any file of that name. Once stored, the path goes under kSavedPathKey
  // and becomes the last capture path; then done runs.
  void SaveImage(engine::Engine& e, engine::ObjectId owner, std::vector<uint8_t> rgb, int width, int height,
                 const std::string& album, const std::string& fileName, Saved done);
  // Decodes a picture; maxSize > 0 caps its longer side.
  void LoadImage(engine::Engine& e, engine::ObjectId owner, const std::string& path, int maxSize, Loaded done);
  // A picture scaled to fit width x height, from the thumbnail cache when it has one for
  // this path and modification time, made and cached otherwise.
  void LoadThumbnail(engine::Engine& e, engine::ObjectId owner, const std::string& path, int width, int height,
                     Loaded done);

  // Asks the desktop's chooser when there is one, else the in-game picker a scene
  // registered; with neither, answers "nothing" with a log line.
  void PickImage(engine::Engine& e, const std::string& mime, const std::string& title, Picked done);
  void SetSystemPicker(SystemPicker picker) { systemPicker_ = std::move(picker); }
  void SetPicker(engine::ObjectId owner, Picker picker);
  // Where a dropped file goes when no pick is waiting.
  void SetDropTarget(engine::ObjectId owner, Picked target);
  // A file dropped on the window: it answers the waiting pick, or goes to the drop target.
  void Drop(engine::Engine& e, const std::string& path);

 private:
  std::string ThumbnailPath(const std::string& path, int width, int height) const;

  std::string picturesDir_;
  std::string cacheDir_;
  std::string lastCapturePath_;
  SystemPicker systemPicker_;
  engine::ObjectId pickerOwner_;
  Picker picker_;
  engine::ObjectId dropOwner_;
  Picked dropTarget_;
  std::shared_ptr<Picked> waiting_;  // the pick in progress, answered at most once
};

}  // namespace device
