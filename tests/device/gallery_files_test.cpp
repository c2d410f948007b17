// The gallery's files: pictures stored without ever replacing one, refused names, decoding
// that refuses damaged and huge files with a reason, and scaling to a cap.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/device/file_store.h"
#include "platform/device/picture_file.h"
#include "tests/device/picture_files.h"

namespace {
namespace fs = std::filesystem;
using namespace device_test;

class GalleryFiles : public ::testing::Test {
 protected:
  fs::path dir = fs::temp_directory_path() / ("glowup-gallery-" + std::to_string(getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
  void SetUp() override { fs::remove_all(dir); }
  void TearDown() override { fs::remove_all(dir); }
};

TEST_F(GalleryFiles, ANameInUseKeepsBothFilesWithASuffix) {
  std::vector<std::string> stored;
  for (int i = 0; i < 3; ++i) {
    std::string path, error;
    ASSERT_TRUE(device::StoreNewFile((dir / "Album").string(), "Look1.png", {uint8_t(i)}, path, error)) << error;
    stored.push_back(fs::path(path).filename().string());
  }
  EXPECT_EQ(stored, (std::vector<std::string>{"Look1.png", "Look1-2.png", "Look1-3.png"}));
  std::ifstream first(dir / "Album" / "Look1.png", std::ios::binary);
  EXPECT_EQ(first.get(), 0);  // the first picture was not overwritten
  // Nothing half-written is left beside them.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir / "Album"), fs::directory_iterator()), 3);
}

TEST_F(GalleryFiles, RefusesNamesThatLeaveTheFolderAndFoldersItCannotMake) {
  for (const std::string& name : std::vector<std::string>{"", ".", "..", "../Look.png", "a/b.png", "bad\nname.png"})
    EXPECT_FALSE(device::IsPlainName(name)) << name;
  EXPECT_TRUE(device::IsPlainName("Look2024-03-05_14-07-09.png"));
  std::string path, error;
  EXPECT_FALSE(device::StoreNewFile(dir.string(), "../escape.png", {1}, path, error));
  EXPECT_FALSE(fs::exists(dir.parent_path() / "escape.png"));
  // A folder below a plain file can never be made (this holds even for root).
  Write(dir / "file", {1});
  EXPECT_FALSE(device::StoreNewFile((dir / "file" / "Album").string(), "Look.png", {1}, path, error));
  EXPECT_NE(error.find("cannot make the folder"), std::string::npos) << error;
}

TEST_F(GalleryFiles, DecodesAndCapsTheLongerSide) {
  Write(dir / "tall.png", Png(Solid(400, 800, 0x112233)));
  engine::Picture p;
  std::string error;
  ASSERT_TRUE(device::LoadPicture((dir / "tall.png").string(), 200, p, error)) << error;
  EXPECT_EQ(p.width, 100);
  EXPECT_EQ(p.height, 200);
  EXPECT_EQ(p.pixels[0], 0xFF112233u);
  ASSERT_TRUE(device::LoadPicture((dir / "tall.png").string(), 0, p, error)) << error;
  EXPECT_EQ(p.width, 400);
}

TEST_F(GalleryFiles, RefusesDamagedAndHugeFilesWithAReason) {
  const std::vector<uint8_t> good = Png(Solid(64, 64, 0x445566));
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    const char* reason;
  };
  const std::vector<Case> cases{
      {"truncated.png", std::vector<uint8_t>(good.begin(), good.begin() + static_cast<long>(good.size() / 2)), "damaged"},
      {"text.png", {'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'}, "not a PNG"},
      {"empty.png", {}, "not a PNG"},
      {"huge.png", ClaimingSize(20000, 20000), "too large"},
      {"wide.png", ClaimingSize(100000, 1), "too large"},
  };
  for (const Case& c : cases) {
    Write(dir / c.name, c.bytes);
    engine::Picture p;
    std::string error;
    EXPECT_FALSE(device::LoadPicture((dir / c.name).string(), 0, p, error)) << c.name;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
  }
  engine::Picture p;
  std::string error;
  EXPECT_FALSE(device::LoadPicture((dir / "missing.png").string(), 0, p, error));
  EXPECT_FALSE(device::LoadPicture(dir.string(), 0, p, error));  // a folder
}

TEST_F(GalleryFiles, FileSizeCapComesBeforeDecoding) {
  Write(dir / "big.png", Png(Solid(64, 64, 0)));
  device::PictureLimits limits;
  limits.maxFileBytes = 10;
  engine::Picture p;
  std::string error;
  EXPECT_FALSE(device::LoadPicture((dir / "big.png").string(), 0, p, error, limits));
  EXPECT_NE(error.find("larger than"), std::string::npos) << error;
}

}  // namespace
