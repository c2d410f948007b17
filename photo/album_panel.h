#pragma once
// The album pop-up: one album object per mode, one shown at a time, a button that switches
// them (a pressed grid cell opens its picture one by one) and a close button.
#include "photo/album_images.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/ui/text.h"

namespace photo {

class AlbumPanel : public engine::Behaviour {
 public:
  engine::ObjectRef Panel;
  engine::Ref<AlbumImages> OneByOne;
  engine::Ref<AlbumImages> Grid;
  engine::Ref<engine::Text> ModeLabel;  // names the mode the switch leads to

  void Awake() override;
  void OpenAlbum();
  void CloseAlbum();
  void SwitchMode();

 private:
  void ShowMode(bool oneByOne);
};

// The in-game picker over the album folder, for when the desktop offers no file chooser:
// registers itself with the gallery and answers a pick with the pressed cell's file.
class GalleryPicker : public engine::Behaviour {
 public:
  engine::ObjectRef Panel;
  engine::Ref<AlbumImages> Grid;
  std::string GameName;

  void Awake() override;
  void OnDestroy() override;
  void Cancel();

 private:
  void Open(std::function<void(std::optional<std::string>)> answer);
  void Close(std::optional<std::string> path);
  std::function<void(std::optional<std::string>)> answer_;
};

}  // namespace photo
