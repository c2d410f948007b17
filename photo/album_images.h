#pragma once
// The album: the PNG files of the folder the last picture was saved in, one by one (a large
// image with next and previous) or as a grid of cells made from a template. Pictures are
// decoded off the frame loop: one by one decodes the picture shown and the next one ahead;
// the grid shows cached thumbnails a page at a time, filling cells as they arrive.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "photo/shown_picture.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/ui/image.h"

namespace photo {

class AlbumImages : public engine::Behaviour {
 public:
  std::vector<std::string> files;
  bool isOneByOne = true;
  engine::Ref<engine::Image> ScreenImg;
  engine::ObjectRef ImgCreatePrefeb;
  engine::ObjectRef Parent;
  int a = 0;

  // The grid's page: columns x rows cells, a cell every pitch canvas pixels from the
  // container's top-left corner (scene settings).
  int columns = 3;
  int rows = 3;
  engine::Vec2 pitch{330, 560};
  // Called with a file's index when its cell is pressed (the album opens it one by one).
  std::function<void(int)> onCellPressed;
  // When set, the grid lists this folder instead of the last capture's (the in-game picker).
  std::string folder;
  // Shown while there is nothing to show (a hint to take a photo).
  engine::ObjectRef Empty;

  void OnEnable() override;
  void OnDestroy() override;
  void Next();
  void previous();
  // The grid's pages, clamped to the first and the last.
  void NextPage();
  void PreviousPage();
  int Page() const { return page_; }
  int Pages() const;
  // Cells of the page shown still waiting for their thumbnail.
  int CellsLoading() const;

 private:
  struct Cell {
    engine::ObjectRef object;
    ShownPicture thumbnail;
    bool requested = false;
  };
  int PerPage() const;
  void ShowPicture();
  void BuildGrid();
  bool ListFolder(const std::string& path);
  bool ListFiles(const std::optional<std::string>& where);
  void MakeCell(int index, engine::GameObject& parent, engine::GameObject& prefab);
  void ShowPage();
  void LoadAhead();
  void Show(const std::string& path, std::shared_ptr<const engine::Picture> picture, const std::string& error);

  ShownPicture shown_;
  uint64_t request_ = 0;  // the latest picture asked for; older answers are dropped
  std::string aheadPath_;
  std::shared_ptr<const engine::Picture> ahead_;
  std::vector<Cell> cells_;
  int page_ = 0;
};

}  // namespace photo
