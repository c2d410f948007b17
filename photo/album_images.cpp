/*
 * Lists PNG files and shows them in one of two ways, chosen by isOneByOne when the object is
 * switched on. One by one, a step lists the folder again, shows the file at index a and then
 * decodes its successor into ahead_. As a grid, BuildGrid makes one inactive cell per file, and
 * ShowPage decides which cells are visible and which hold a thumbnail. Decoded pictures arrive in
 * callbacks, which check that the component lives and the answer is still wanted.
 */
#include "photo/album_images.h"

#include <algorithm>

#include "photo/photo_files.h"
#include "platform/device/gallery.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "shell/store.h"

namespace photo {

namespace {
using engine::GameObject;

std::string Prefix() { return shell::ReadText(shell::keys::ImageName); }

void LogPath(engine::Engine& e, const std::string& path) {
  e.log().Info(path + "  " + std::to_string(PrefixIndex(path, Prefix())));
}
}  // namespace

void AlbumImages::OnEnable() {
  // Shown first because BuildGrid can return before it lists anything, when no capture path is
  // known; ListFiles later hides the hint if it finds files.
  if (engine::GameObject* hint = Empty.Get()) hint->SetActive(true);
  if (isOneByOne) ShowPicture();
  else BuildGrid();
}

void AlbumImages::OnDestroy() {
  shown_.Release();
  cells_.clear();
}

// Cuts path at the first occurrence of the stored prefix to get the folder; with no occurrence
// ListFiles gets nothing and empties files.
bool AlbumImages::ListFolder(const std::string& path) { return ListFiles(FolderOf(path, Prefix())); }

bool AlbumImages::ListFiles(const std::optional<std::string>& where) {
  files = where ? ListPngs(*where) : std::vector<std::string>{};
  if (engine::GameObject* hint = Empty.Get()) hint->SetActive(files.empty());
  if (!files.empty()) return true;
  engine().log().Info("Length is 0");
  return false;
}

// ---- one by one

void AlbumImages::Next() {
  ++a;
  if (a >= static_cast<int>(files.size())) a = 0;
  ShowPicture();
}

void AlbumImages::previous() {
  --a;
  engine().log().Info(std::to_string(a));
  // Wraps from the first picture to the last: with 5 files, 0 becomes -1 and then 4.
  if (a < 0) a = static_cast<int>(files.size()) - 1;
  engine().log().Info(std::to_string(a));
  ShowPicture();
}

void AlbumImages::ShowPicture() {
  engine::Engine& e = engine();
  const std::string old = shell::ReadText(shell::keys::OldPath);
  e.log().Info(old);
  LogPath(e, old);
  if (!ListFolder(old)) return;
  for (size_t i = 0; i < files.size(); ++i) e.log().Info(std::to_string(i) + "   " + files[i]);
  // The folder was just listed again and may hold fewer files than when a was set.
  if (a < 0 || a >= static_cast<int>(files.size())) return;
  const std::string path = files[static_cast<size_t>(a)];
  // Counted up even when the picture decoded ahead is used, so a slower load still under way for
  // an earlier picture can't replace this one.
  const uint64_t request = ++request_;
  if (path == aheadPath_ && ahead_) {
    Show(path, ahead_, "");
    return;
  }
  const engine::Ref<AlbumImages> self(this);
  device::Gallery::Of(e).LoadImage(e, gameObject().Id(), path, 0,
                                   [self, request, path](std::shared_ptr<const engine::Picture> p, const std::string& error) {
                                     AlbumImages* s = self.Get();
                                     if (s && s->request_ == request) s->Show(path, std::move(p), error);
                                   });
}

void AlbumImages::Show(const std::string& path, std::shared_ptr<const engine::Picture> picture, const std::string& error) {
  engine::Engine& e = engine();
  if (!picture) {
    LogNotShown(e.log(), path, error);
    return;
  }
  e.log().Info("load texture from " + path);
  if (engine::Image* image = ScreenImg.Get()) shown_.Show(*image, std::move(picture));
  LoadAhead();
}

void AlbumImages::LoadAhead() {
  if (files.size() < 2) return;
  // Wraps like Next: with 5 files and a at 4, file 0 is decoded ahead.
  const std::string path = files[static_cast<size_t>(a + 1) % files.size()];
  if (path == aheadPath_) return;
  // Set before the load starts: it stops a second request for the same file and lets the callback
  // drop a picture that is no longer the next one. If decoding fails, ahead_ stays null and
  // ShowPicture loads the file itself.
  aheadPath_ = path;
  ahead_.reset();
  const engine::Ref<AlbumImages> self(this);
  device::Gallery::Of(engine()).LoadImage(engine(), gameObject().Id(), path, 0,
                                          [self, path](std::shared_ptr<const engine::Picture> p, const std::string&) {
                                            AlbumImages* s = self.Get();
                                            if (s && s->aheadPath_ == path) s->ahead_ = std::move(p);
                                          });
}

// ---- grid

void AlbumImages::BuildGrid() {
  engine::Engine& e = engine();
  if (folder.empty()) {
    const std::string last = device::Gallery::Of(e).LastCapturePath();
    e.log().Info(last);
    if (last.empty()) return;
    LogPath(e, last);
    if (!ListFolder(last)) return;
  } else if (!ListFiles(folder)) {
    return;
  }
  GameObject* parent = Parent.Get();
  GameObject* prefab = ImgCreatePrefeb.Get();
  if (!parent || !prefab) return;
  for (size_t i = 0; i < parent->ChildCount(); ++i)
    if (GameObject* child = parent->Child(i)) e.Destroy(*child);
  // Destroying the old cells also releases their thumbnail sprites.
  cells_.clear();
  cells_.reserve(files.size());
  for (size_t i = 0; i < files.size(); ++i) MakeCell(static_cast<int>(i), *parent, *prefab);
  page_ = 0;
  ShowPage();
}

void AlbumImages::MakeCell(int index, GameObject& parent, GameObject& prefab) {
  GameObject& o = engine().CreateObject("Cell[" + std::to_string(index) + "]", &parent);
  auto& rt = o.AddComponent<engine::RectTransform>();
  if (const auto* from = prefab.GetComponent<engine::RectTransform>()) rt.sizeDelta = from->sizeDelta;
  // Anchors and pivot at the top-left corner let ShowPage place columns to the right and rows
  // downwards, as negative y.
  rt.anchorMin = rt.anchorMax = rt.pivot = {0, 1};
  o.transform.localScale = {1, 1, 1};
  auto& image = o.AddComponent<engine::Image>();
  if (const auto* from = prefab.GetComponent<engine::Image>()) {
    image.sprite = from->sprite;
    image.color = from->color;
  }
  const engine::Ref<AlbumImages> self(this);
  o.AddComponent<engine::Button>().AddListener([self, index] {
    if (AlbumImages* s = self.Get(); s && s->onCellPressed) s->onCellPressed(index);
  });
  o.SetActive(false);
  cells_.push_back({engine::ObjectRef(o), {}, false});
}

int AlbumImages::PerPage() const { return std::max(1, columns * rows); }

int AlbumImages::Pages() const {
  const size_t perPage = static_cast<size_t>(PerPage());
  // Rounds up: 10 cells at 9 a page give (10 + 8) / 9 = 2 pages, and no cells give 0.
  return static_cast<int>((cells_.size() + perPage - 1) / perPage);
}

void AlbumImages::NextPage() {
  if (page_ + 1 >= Pages()) return;
  ++page_;
  ShowPage();
}

void AlbumImages::PreviousPage() {
  if (page_ <= 0) return;
  --page_;
  ShowPage();
}

int AlbumImages::CellsLoading() const {
  const int perPage = PerPage();
  int n = 0;
  for (size_t i = static_cast<size_t>(page_ * perPage); i < cells_.size() && i < static_cast<size_t>((page_ + 1) * perPage); ++i)
    if (!cells_[i].thumbnail.Showing()) ++n;
  return n;
}

// The page's cells are shown and the next page's thumbnails made ahead; every other cell
// is switched off and gives its thumbnail back, so a large album holds two pages at most.
void AlbumImages::ShowPage() {
  const int perPage = PerPage();
  const int first = page_ * perPage;
  engine::Engine& e = engine();
  for (size_t i = 0; i < cells_.size(); ++i) {
    Cell& cell = cells_[i];
    GameObject* o = cell.object.Get();
    if (!o) continue;
    // With page_ at 1 and 9 cells a page, cells 9 to 17 are shown, 18 to 26 are loaded ahead and
    // the rest are released.
    const int slot = static_cast<int>(i) - first;
    const bool shown = slot >= 0 && slot < perPage;
    const bool ahead = slot >= perPage && slot < 2 * perPage;
    o->SetActive(shown);
    if (shown) {
      const int col = slot % std::max(1, columns), row = slot / std::max(1, columns);
      // With 3 columns, slot 4 is column 1, row 1, so at the default pitch it sits at (330, -560).
      o->GetComponent<engine::RectTransform>()->SetAnchoredPosition({static_cast<float>(col) * pitch.x,
                                                                     -static_cast<float>(row) * pitch.y});
    }
    if (!shown && !ahead) {
      cell.thumbnail.Release();
      // Clearing the flag makes a late answer for this cell be dropped and lets a return to the
      // page request it again.
      cell.requested = false;
      continue;
    }
    // A cell loaded ahead keeps its thumbnail, or its pending request, when its page comes up.
    if (cell.requested) continue;
    cell.requested = true;
    const engine::Vec2 size = o->GetComponent<engine::RectTransform>()->sizeDelta;
    const engine::Ref<AlbumImages> self(this);
    const std::string path = files[i];
    device::Gallery::Of(e).LoadThumbnail(
        e, o->Id(), path, static_cast<int>(size.x), static_cast<int>(size.y),
        [self, i, path](std::shared_ptr<const engine::Picture> p, const std::string& error) {
          AlbumImages* s = self.Get();
          if (!s || i >= s->cells_.size() || !s->cells_[i].requested) return;
          if (!p) {
            LogNotShown(s->engine().log(), path, error);
            return;
          }
          if (engine::GameObject* cellObject = s->cells_[i].object.Get())
            s->cells_[i].thumbnail.Show(*cellObject->GetComponent<engine::Image>(), std::move(p));
        });
  }
}

}  // namespace photo
