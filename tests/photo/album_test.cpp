// The album: the folder rule, paging one by one, the grid after a restart, refused files.
#include "photo/album_images.h"
#include "photo/photo_files.h"
#include "tests/photo/photo_fixture.h"

namespace photo_test {
namespace {

TEST(FolderRule, CutsThePathAtTheFirstOccurrenceOfThePrefix) {
  struct Case {
    const char* path;
    const char* prefix;
    std::optional<std::string> folder;
  };
  const std::vector<Case> cases{
      {"/storage/emulated/0/Pictures/Album/Look2024-03-05_14-07-09.png", "Look", "/storage/emulated/0/Pictures/Album/"},
      // A prefix that also names a folder earlier in the path cuts there.
      {"/home/mia/Look/Album/Look2024-03-05_14-07-09.png", "Look", "/home/mia/"},
      {"/home/mia/Pictures/Album/Look1.png", "Shot", std::nullopt},
      {"", "Look", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(photo::FolderOf(c.path, c.prefix), c.folder) << c.path;
  EXPECT_EQ(photo::PrefixIndex("/a/Look1.png", "Look"), 3);
  EXPECT_EQ(photo::PrefixIndex("/a/b.png", "Look"), -1);
  std::tm t{};
  t.tm_year = 124, t.tm_mon = 2, t.tm_mday = 5, t.tm_hour = 14, t.tm_min = 7, t.tm_sec = 9;
  EXPECT_EQ(photo::PictureFileName("Look", t), "Look2024-03-05_14-07-09.png");
}

class AlbumTest : public PhotoFixture {
 protected:
  photo::AlbumImages* album = nullptr;
  engine::GameObject* cells = nullptr;
  engine::Image* big = nullptr;
  engine::GameObject* hint = nullptr;

  // Three pictures (and a file that is no PNG), the last of them saved by the game.
  void SavePictures() {
    for (const char* name : {"Look1.png", "Look2.png", "Look3.png"})
      device_test::Write(Album() / name, device_test::Png(device_test::Solid(36, 64, 0x808080)));
    device_test::Write(Album() / "notes.txt", {1});
    E().prefs().SetString("ImageName", "Look");
    E().prefs().SetString("OldPath", (Album() / "Look3.png").string());
  }

  void MakeAlbum(bool oneByOne) {
    engine::GameObject& canvas = engine::CreateCanvas(E(), "Canvas");
    engine::GameObject& holder = scenes::Element(canvas, "Album", {{0.5f, 0.5f}, {1080, 1920}, {0, 0}});
    holder.SetActive(false);
    album = &holder.AddComponent<photo::AlbumImages>();
    album->isOneByOne = oneByOne;
    big = &scenes::AddImage(canvas, "ScreenImg", "", {{0.5f, 0.5f}, {360, 640}, {0, 0}});
    album->ScreenImg = engine::Ref<engine::Image>(*big);
    cells = &scenes::Element(canvas, "Parent", {{0.5f, 0.5f}, {900, 1500}, {0, 0}});
    album->Parent = cells;
    engine::GameObject& cell = scenes::AddImage(canvas, "Cell", "", {{0.5f, 0.5f}, {90, 160}, {0, 0}}).gameObject();
    cell.SetActive(false);
    album->ImgCreatePrefeb = &cell;
    album->columns = album->rows = 1;  // one cell a page
    hint = &scenes::Element(canvas, "Empty", {});
    album->Empty = hint;
  }
  void Open() {
    album->gameObject().SetActive(true);
    Frames(2);
  }
  bool ShowsAPicture() const { return big->sprite.rfind("photo.", 0) == 0; }
  std::string Shown() const {
    const std::string& f = album->files.at(static_cast<size_t>(album->a));
    return fs::path(f).filename().string();
  }
};

TEST_F(AlbumTest, OneByOnePagesRoundTheFolder) {
  SavePictures();
  MakeAlbum(true);
  album->a = 2;
  Open();
  ASSERT_EQ(album->files.size(), 3u);  // only the PNG files
  EXPECT_TRUE(ShowsAPicture());
  const std::string third = Shown();
  album->Next();
  Frames(2);
  EXPECT_EQ(album->a, 0);
  EXPECT_TRUE(Logged("load texture from " + album->files[0]));
  album->previous();
  Frames(2);
  EXPECT_EQ(album->a, 2);
  EXPECT_EQ(Shown(), third);
  EXPECT_TRUE(Logged("info: -1"));  // previous logs the index before it wraps
}

TEST_F(AlbumTest, AfterARestartOneByOneFindsTheFolderButTheGridWaitsForANewPhoto) {
  SavePictures();
  StartRun();  // "OldPath" kept, no capture in this run
  MakeAlbum(true);
  Open();
  EXPECT_EQ(album->files.size(), 3u);
  EXPECT_TRUE(ShowsAPicture());
  EXPECT_FALSE(hint->ActiveSelf());

  album->gameObject().SetActive(false);
  album->isOneByOne = false;
  Open();
  EXPECT_EQ(cells->ChildCount(), 0u);
  EXPECT_EQ(album->Pages(), 0);
  EXPECT_TRUE(hint->ActiveSelf());  // the player is told why it is empty
}

TEST_F(AlbumTest, TheGridFillsOnePageFromTheThumbnailCache) {
  SavePictures();
  MakeAlbum(false);
  album->gameObject().SetActive(false);
  // A capture of this run makes the grid list its folder.
  engine::GameObject& owner = E().CreateObject("Owner");
  device::Gallery::Of(E()).SaveImage(E(), owner.Id(), std::vector<uint8_t>(36 * 64 * 3, 200), 36, 64, "Glowup",
                                     "Look4.png", {});
  Frames(2);
  Open();
  ASSERT_EQ(album->files.size(), 4u);
  ASSERT_EQ(cells->ChildCount(), 4u);
  EXPECT_EQ(album->Pages(), 4);
  EXPECT_TRUE(cells->Child(0)->ActiveSelf());
  EXPECT_FALSE(cells->Child(1)->ActiveSelf());
  EXPECT_EQ(album->CellsLoading(), 0);
  // The page shown and the one ahead have thumbnails in the cache.
  std::error_code ec;
  EXPECT_EQ(std::distance(fs::directory_iterator(root / "cache" / "thumbnails", ec), fs::directory_iterator()), 2);
  album->NextPage();
  album->NextPage();
  album->NextPage();
  album->NextPage();  // stays on the last page
  Frames(2);
  EXPECT_EQ(album->Page(), 3);
  EXPECT_TRUE(cells->Child(3)->ActiveSelf());
  EXPECT_FALSE(cells->Child(0)->ActiveSelf());
}

TEST_F(AlbumTest, ADamagedPictureIsRefusedAndThePreviousOneStays) {
  SavePictures();
  device_test::Write(Album() / "Look2.png", {'b', 'a', 'd'});
  MakeAlbum(true);
  Open();
  for (int i = 0; i < 3 && Shown() != "Look2.png"; ++i) {
    album->Next();
    Frames(2);
  }
  ASSERT_EQ(Shown(), "Look2.png");
  EXPECT_TRUE(Logged("info: Couldn't load texture from " + (Album() / "Look2.png").string()));
  EXPECT_TRUE(ShowsAPicture());
}

}  // namespace
}  // namespace photo_test
