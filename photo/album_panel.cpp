/*
 * Runs two pop-ups built on AlbumImages, which lists its files when its object is switched on.
 * AlbumPanel shows one of two such objects and moves from a pressed grid cell to the single
 * picture. GalleryPicker keeps the caller's answer function from Open until Close, which runs it
 * with the chosen path or with nothing.
 */
#include "photo/album_panel.h"

#include "platform/device/gallery.h"
#include "shell/sound_mnager.h"

namespace photo {

namespace {
void SetOn(engine::GameObject* o, bool on) {
  if (o) o->SetActive(on);
}
template <class T>
engine::GameObject* ObjectOf(const engine::Ref<T>& ref) {
  T* t = ref.Get();
  return t ? &t->gameObject() : nullptr;
}
}  // namespace

void AlbumPanel::Awake() {
  const engine::Ref<AlbumPanel> self(this);
  if (AlbumImages* grid = Grid.Get()) {
    grid->onCellPressed = [self](int index) {
      AlbumPanel* s = self.Get();
      if (!s) return;
      // Set before ShowMode, because switching the object on starts showing the picture at index
      // a.
      if (AlbumImages* one = s->OneByOne.Get()) one->a = index;
      s->ShowMode(true);
    };
  }
}

void AlbumPanel::OpenAlbum() {
  shell::PlaySound(&shell::SoundMnager::buttonClick);
  SetOn(Panel.Get(), true);
  ShowMode(true);
}

void AlbumPanel::CloseAlbum() {
  shell::PlaySound(&shell::SoundMnager::buttonClick);
  SetOn(ObjectOf(OneByOne), false);
  SetOn(ObjectOf(Grid), false);
  SetOn(Panel.Get(), false);
}

void AlbumPanel::SwitchMode() {
  shell::PlaySound(&shell::SoundMnager::buttonClick);
  engine::GameObject* one = ObjectOf(OneByOne);
  ShowMode(!(one && one->ActiveSelf()));
}

// Switching an album object on lists the folder again (and rebuilds the grid).
void AlbumPanel::ShowMode(bool oneByOne) {
  // Both go off first so that asking for the mode already showing still runs its OnEnable.
  SetOn(ObjectOf(OneByOne), false);
  SetOn(ObjectOf(Grid), false);
  SetOn(ObjectOf(oneByOne ? OneByOne : Grid), true);
  if (engine::Text* t = ModeLabel.Get()) t->text = oneByOne ? "Grid" : "One by one";
}

void GalleryPicker::Awake() {
  const engine::Ref<GalleryPicker> self(this);
  device::Gallery::Of(engine()).SetPicker(gameObject().Id(), [self](device::Gallery::Picked answer) {
    if (GalleryPicker* s = self.Get()) s->Open(std::move(answer));
  });
  if (AlbumImages* grid = Grid.Get()) {
    grid->onCellPressed = [self](int index) {
      GalleryPicker* s = self.Get();
      AlbumImages* g = s ? s->Grid.Get() : nullptr;
      if (g && index >= 0 && static_cast<size_t>(index) < g->files.size()) s->Close(g->files[static_cast<size_t>(index)]);
    };
  }
}

void GalleryPicker::OnDestroy() {
  // A pick still pending is answered with nothing, so the caller isn't left waiting.
  if (answer_) Close(std::nullopt);
}

void GalleryPicker::Cancel() {
  shell::PlaySound(&shell::SoundMnager::buttonClick);
  Close(std::nullopt);
}

void GalleryPicker::Open(std::function<void(std::optional<std::string>)> answer) {
  answer_ = std::move(answer);
  // Must come before the grid is switched on, since BuildGrid reads folder then.
  if (AlbumImages* grid = Grid.Get()) grid->folder = device::Gallery::Of(engine()).AlbumDir(GameName);
  SetOn(Panel.Get(), true);
  SetOn(ObjectOf(Grid), false);  // switched on again, the grid lists the folder anew
  SetOn(ObjectOf(Grid), true);
}

void GalleryPicker::Close(std::optional<std::string> path) {
  SetOn(Panel.Get(), false);
  // Taken out of the member before the call, so an answer runs once and a call that opens the
  // picker again keeps its new answer.
  auto answer = std::move(answer_);
  answer_ = {};
  if (answer) answer(std::move(path));
}

}  // namespace photo
