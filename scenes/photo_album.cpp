// The main screen's photo buttons: the album (a pop-up with the one-by-one view and the
// grid, a switch between them and a close button), the gallery pick that shows the chosen
// picture, and the in-game picker the gallery falls back on.
#include "photo/album_panel.h"
#include "photo/permissions.h"
#include "photo/take_screenshot.h"
#include "platform/ui/canvas.h"
#include "scenes/main_menu_layout.h"
#include "scenes/photo_parts.h"
#include "scenes/ui_builder.h"

namespace scenes {

namespace {
using engine::GameObject;
using engine::Vec2;

// The album and picker pop-ups share this order, and the picked picture takes 51, so it covers a
// pop-up that is still open.
constexpr int kPopUpOrder = 50;
const engine::Color kCellBack = engine::Color::Hex(0xF3E6FF);
// The pop-up keeps clear of the top and bottom banners (150 px each): its title and close
// button below the one, its buttons above the other.
constexpr float kBannerRoom = 150;
// Measured down from the top edge to a control's centre: the 140 px close button at -230 has its
// upper edge 160 px down, 10 px clear of the banner.
constexpr float kTopRow = -(kBannerRoom + 80);
// Measured up from the bottom edge: a 160 px arrow centred at 250 begins at 170, 20 px above the
// banner.
constexpr float kBottomRow = kBannerRoom + 100;
// Centred on the 1920 px screen, the 1600 px panel leaves 160 px free above and below.
constexpr Vec2 kBackSize{1020, 1920 - 2 * (kBannerRoom + 10)};
// The grid's cells: three by three, 9:16 like the photos.
constexpr Vec2 kCellSize{230, 409};
constexpr Vec2 kCellPitch{250, 430};
// The last cell of a row or column needs no gap after it: 3 * 250 - 20 = 730 wide and 3 * 430 - 21
// = 1269 high.
constexpr Vec2 kGridSize{3 * kCellPitch.x - (kCellPitch.x - kCellSize.x), 3 * kCellPitch.y - (kCellPitch.y - kCellSize.y)};

// A layer over the screen, drawn above its siblings.
GameObject& Layer(GameObject& canvas, const std::string& name, int order) {
  GameObject& o = Stretched(canvas, name);
  o.AddComponent<engine::Canvas>().sortingOrder = order;
  return o;
}

GameObject& PopUp(GameObject& canvas, const std::string& name) {
  GameObject& o = Layer(canvas, name, kPopUpOrder);
  // The dim goes in before the panel so that it lies behind it. Both hang from the layer, so
  // switching the layer on or off takes the whole pop-up with it.
  AddImage(o, name + "Dim", "ui.dim", {{0.5f, 0.5f}, {1080, 1920}, {0, 0}});
  AddImage(o, name + "Back", "ui.panel.plain", {{0.5f, 0.5f}, kBackSize, {0, 0}}).sliced = true;
  o.SetActive(false);
  return o;
}

GameObject& EmptyHint(GameObject& holder, const std::string& name) {
  engine::Text& t = AddText(holder, name + "Empty", "No photos yet", 60,
                            {{0.5f, 0.5f}, {760, 120}, {0, 60}});
  t.gameObject().SetActive(false);
  return t.gameObject();
}

// A grid album: the container the cells go in and the cell template beside it.
photo::AlbumImages& AddGrid(GameObject& parent, const std::string& name) {
  GameObject& holder = Element(parent, name, {{0.5f, 0.5f}, {1080, 1920}, {0, 0}});
  auto& grid = holder.AddComponent<photo::AlbumImages>();
  grid.isOneByOne = false;
  grid.columns = 3;
  grid.rows = 3;
  // Columns, rows and pitch have to stay in step with kGridSize, which assumes three by three at
  // this pitch.
  grid.pitch = kCellPitch;
  grid.Empty = &EmptyHint(holder, name);
  // Raised by 30 px, the grid ends 355.5 px above the screen's bottom edge, clear of the page
  // arrows, whose tops are at 330.
  GameObject& cells = Element(holder, name + "Cells", {{0.5f, 0.5f}, kGridSize, {0, 30}});
  grid.Parent = &cells;
  // The template is a sibling of the cell container, not a child, and stays inactive, so it is
  // neither seen nor counted among the cells.
  engine::Image& cell = AddImage(holder, name + "Cell", "", {{0.5f, 0.5f}, kCellSize, {0, 0}});
  cell.color = kCellBack;
  cell.gameObject().SetActive(false);
  grid.ImgCreatePrefeb = &cell.gameObject();
  AddButton(holder, "PreviousPage", "ui.btn.arrow.left", {{0.5f, 0}, {150, 160}, {-380, kBottomRow}},
            While(grid, &photo::AlbumImages::PreviousPage));
  AddButton(holder, "NextPage", "ui.btn.arrow.right", {{0.5f, 0}, {150, 160}, {380, kBottomRow}},
            While(grid, &photo::AlbumImages::NextPage));
  holder.SetActive(false);
  return grid;
}

// The same script as the grid, with isOneByOne left at its default and a single image to fill in
// place of a container and a template.
photo::AlbumImages& AddOneByOne(GameObject& parent) {
  GameObject& holder = Element(parent, "AlbumOneByOne", {{0.5f, 0.5f}, {1080, 1920}, {0, 0}});
  auto& one = holder.AddComponent<photo::AlbumImages>();
  engine::Image& image = AddImage(holder, "AlbumImage", "", {{0.5f, 0.5f}, {720, 1280}, {0, 30}});
  image.color = kCellBack;
  one.ScreenImg = engine::Ref<engine::Image>(image);
  one.Empty = &EmptyHint(holder, "AlbumOneByOne");
  AddButton(holder, "previous", "ui.btn.arrow.left", {{0.5f, 0}, {150, 160}, {-380, kBottomRow}},
            While(one, &photo::AlbumImages::previous));
  AddButton(holder, "Next", "ui.btn.arrow.right", {{0.5f, 0}, {150, 160}, {380, kBottomRow}}, While(one, &photo::AlbumImages::Next));
  holder.SetActive(false);
  return one;
}

void AddAlbum(GameObject& canvas) {
  GameObject& popUp = PopUp(canvas, "AlbumPanel");
  // The script sits on its own object, outside the pop-up, so hiding the pop-up does not
  // deactivate the script that has to show it again.
  auto& panel = canvas.engine().CreateObject("AlbumPanelScript").AddComponent<photo::AlbumPanel>();
  panel.Panel = &popUp;
  panel.OneByOne = engine::Ref<photo::AlbumImages>(AddOneByOne(popUp));
  panel.Grid = engine::Ref<photo::AlbumImages>(AddGrid(popUp, "AlbumGrid"));
  AddText(popUp, "AlbumTitle", "My looks", 64, {{0.5f, 1}, {600, 100}, {0, kTopRow}});
  engine::Button& mode = AddPillButton(popUp, "SwitchMode", "ui.btn.pill.violet", "Grid", 44, {{0.5f, 0}, {400, 130}, {0, kBottomRow + 15}}, While(panel, &photo::AlbumPanel::SwitchMode));
  // Relies on the pill button having a text child; the script gets that label so that it can be
  // changed with the mode.
  panel.ModeLabel = engine::Ref<engine::Text>(*mode.gameObject().GetComponentInChildren<engine::Text>());
  AddButton(popUp, "CloseAlbum", "ui.btn.close", {{1, 1}, {130, 140}, {-90, kTopRow}}, While(panel, &photo::AlbumPanel::CloseAlbum));
  // This button hangs from the canvas because the pop-up starts hidden. Row 3 is 645 px above the
  // bottom edge, level with the gallery button on the other side.
  AddButton(canvas, "OpenAlbum", "ui.btn.album", {{1, 0}, {160, kSideButtonHeight}, {-120, kSideRow3}}, While(panel, &photo::AlbumPanel::OpenAlbum));
}

void AddPicker(GameObject& canvas) {
  GameObject& popUp = PopUp(canvas, "PickerPanel");
  // Like the album's script, the picker lives outside the panel it controls. It has one grid and
  // no mode switch, and no button here opens it.
  auto& picker = canvas.engine().CreateObject("GalleryPicker").AddComponent<photo::GalleryPicker>();
  picker.Panel = &popUp;
  picker.GameName = kAlbumName;
  picker.Grid = engine::Ref<photo::AlbumImages>(AddGrid(popUp, "PickerGrid"));
  AddText(popUp, "PickerTitle", "Pick a photo", 64, {{0.5f, 1}, {600, 100}, {0, kTopRow}});
  AddButton(popUp, "Cancel", "ui.btn.close", {{1, 1}, {130, 140}, {-90, kTopRow}}, While(picker, &photo::GalleryPicker::Cancel));
}

void AddGalleryPick(GameObject& canvas) {
  GameObject& holder = canvas.engine().CreateObject("TakeScreenshot");
  holder.AddComponent<photo::Permissions>();
  // Only the gallery pick is wired here; the flash, notice and camera button that AddLevelCamera
  // sets are left at their defaults.
  auto& shot = holder.AddComponent<photo::TakeScreenshot>();
  shot.GameName = kAlbumName;
  shot.ScreenShotName = kPhotoPrefix;
  // The picked picture over the screen; a tap puts it away.
  GameObject& shown = Layer(canvas, "PickedPicture", kPopUpOrder + 1);
  // Created without a listener, because the listener needs a reference to the button's own object,
  // which exists only after this call.
  engine::Button& image = AddButton(shown, "ScreenImg", "", {{0.5f, 0.5f}, {960, 1700}, {0, 0}}, {});
  const engine::ObjectRef self(image.gameObject());
  image.AddListener([self] {
    if (GameObject* o = self.Get()) o->SetActive(false);
  });
  // Only the image is switched off; its layer stays active, so activating the image is enough to
  // show a picture.
  image.gameObject().SetActive(false);
  shot.ScreenImg = engine::Ref<engine::Image>(*image.gameObject().GetComponent<engine::Image>());
  AddButton(canvas, "GetFromGaller", "ui.btn.plus", {{0, 0}, {160, kSideButtonHeight}, {120, kSideRow3}},
            While(shot, &photo::TakeScreenshot::GetFromGaller));
}
}  // namespace

void AddAlbumButtons(GameObject& canvas) {
  AddAlbum(canvas);
  AddGalleryPick(canvas);
  AddPicker(canvas);
}

}  // namespace scenes
