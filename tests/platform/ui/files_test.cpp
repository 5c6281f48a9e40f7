// File controls over a folder made by the test, and JPEG pictures.
#include <cstdio>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <jpeglib.h>

#include "test_forms.h"

namespace ui_test {
namespace {

namespace fs = std::filesystem;

TEST(MatchesMask, PatternsIgnoreLetterCase) {
  // Each case pairs a file name and a mask with the expected MatchesMask result. The table expects
  // matching to ignore case, accented capitals included, and to trim spaces around each
  // ';'-separated pattern. An empty mask matches everything, "*.*" matches a name with no dot, and
  // the whole name must match, so "film.srtx" fails "*.srt".
  struct Case {
    const char* name;
    const char* mask;
    bool match;
  };
  const std::vector<Case> cases = {
      {"film.srt", "*.srt;*.sub", true},
      {"FILM.SRT", "*.srt;*.sub", true},
      {"film.Sub", "*.srt;*.sub", true},
      {"film.txt", "*.srt;*.sub", false},
      {"film.srtx", "*.srt", false},
      {"noext", "*.*", true},
      {"a.b", "", true},
      {"abc.js", "?bc.js", true},
      {"ÁRVÍZ.SRT", "árvíz.srt", true},
      {"film.srt", " *.sub ; *.srt ", true},
  };
  for (const Case& c : cases) {
    // Streaming the name and mask into the failure message shows which row of the table failed.
    EXPECT_EQ(ui::MatchesMask(c.name, c.mask), c.match) << c.name << " / " << c.mask;
  }
}

class FolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The random seed and the test name keep folders of different tests apart. remove_all then
    // clears anything an earlier run left behind before the tree is rebuilt.
    root_ = fs::temp_directory_path() /
            ("vemko_ui_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    // The tree holds a two-level subfolder chain, a folder named like a subtitle file, a
    // dot-prefixed folder, and files with mixed-case extensions plus a dot-prefixed file, so the
    // lists can be checked for what they leave out.
    fs::create_directories(root_ / "sub" / "deeper");
    fs::create_directories(root_ / "e.srt");
    fs::create_directories(root_ / ".hiddendir");
    for (const char* name : {"b.SRT", "a.srt", "c.Sub", "d.txt", ".hidden.srt"}) {
      std::ofstream(root_ / name) << "x";
    }
  }
  // Removing the whole tree after every test means each test sees only what SetUp made.
  void TearDown() override { fs::remove_all(root_); }
  fs::path root_;
};

class FileForm : public ui::Form {
 public:
  explicit FileForm(ui::Application& app) : Form(app, "Kereses") {
    SetBounds(0, 0, 580, 539);
    // The chain runs drive box to folder list, then folder list and filter box to file list; the
    // tests below rely on a change at one end reaching the file list.
    DriveComboBox1.SetDirList(&DirectoryListBox1);
    DirectoryListBox1.SetFileList(&filelistbox);
    FilterComboBox1.SetFileList(&filelistbox);
  }
  ui::DriveComboBox DriveComboBox1{*this, "DriveComboBox1", {8, 8, 200, 21}};
  ui::DirectoryListBox DirectoryListBox1{*this, "DirectoryListBox1", {8, 40, 200, 300}};
  ui::FileListBox filelistbox{*this, "filelistbox", {220, 40, 200, 300}};
  ui::FilterComboBox FilterComboBox1{*this, "FilterComboBox1", {220, 350, 200, 21}};
};

TEST_F(FolderTest, FileListShowsPlainMatchingFilesSortedIgnoringCase) {
  ui::headless::Driver drv;
  FileForm f(drv.App());
  // The filter alternates description and mask, separated by '|', and the first mask "*.srt;*.sub"
  // applies at once. The expected list therefore leaves out d.txt, the folder e.srt and
  // .hidden.srt, and it is sorted ignoring case.
  f.FilterComboBox1.SetFilter("Feliratok (*.srt,*.sub)|*.srt;*.sub|Minden|*.*");
  ASSERT_TRUE(f.DirectoryListBox1.SetDirectory(root_));
  EXPECT_EQ(f.filelistbox.Items(), (std::vector<std::string>{"a.srt", "b.SRT", "c.Sub"}));
  f.Show();
  // Index 1 picks the second pair, "Minden|*.*", so the mask becomes "*.*"; d.txt appears, but
  // folders and dot files still do not.
  drv.Choose(f.FilterComboBox1, 1);
  EXPECT_EQ(f.filelistbox.Mask(), "*.*");
  EXPECT_EQ(f.filelistbox.Items(), (std::vector<std::string>{"a.srt", "b.SRT", "c.Sub", "d.txt"}));
  // An upper-case mask still matches "c.Sub".
  f.filelistbox.SetMask("*.SUB");
  EXPECT_EQ(f.filelistbox.Items(), (std::vector<std::string>{"c.Sub"}));
}

TEST_F(FolderTest, SelectionChangesRunOnClickAndGiveTheFullPath) {
  ui::headless::Driver drv;
  FileForm f(drv.App());
  f.FilterComboBox1.SetFilter("Feliratok|*.srt;*.sub");
  f.DirectoryListBox1.SetDirectory(root_);
  int clicks = 0;
  int dbl = 0;
  f.filelistbox.OnClick = [&] { ++clicks; };
  f.filelistbox.OnDblClick = [&] { ++dbl; };
  f.Show();
  EXPECT_TRUE(f.filelistbox.FileName().empty());
  // Clicking item 1 selects "b.SRT", and FileName joins the list's folder with that item.
  drv.ClickItem(f.filelistbox, 1);
  EXPECT_EQ(f.filelistbox.FileName(), root_ / "b.SRT");
  drv.Press(ui::keys::kDown);
  drv.Press(ui::keys::kDown);  // at the end: no change, no click
  // The trace gives four clicks: the click on b.SRT, Down to c.Sub, the refused Down, Wheel back
  // to b.SRT, then the double click.
  drv.Wheel(120);              // up one
  EXPECT_EQ(f.filelistbox.FileName(), root_ / "b.SRT");
  drv.DoubleClickItem(f.filelistbox, 0);
  // The double click adds one to each counter, so OnClick runs for it as well.
  EXPECT_EQ(clicks, 4);
  EXPECT_EQ(dbl, 1);
  // Rereading the folder leaves no item selected, which ItemIndex reports as -1.
  f.filelistbox.Update();
  EXPECT_EQ(f.filelistbox.ItemIndex(), -1);
}

TEST_F(FolderTest, FolderListOpensOnDoubleClickOrEnterAndTheFileListFollows) {
  ui::headless::Driver drv;
  FileForm f(drv.App());
  f.DirectoryListBox1.SetDirectory(root_);
  int changes = 0;
  f.DirectoryListBox1.OnChange = [&] { ++changes; };
  f.Show();
  const text::LineList& items = f.DirectoryListBox1.Items();
  auto sub = std::find(items.begin(), items.end(), "sub");
  ASSERT_NE(sub, items.end());
  // Dot-prefixed folders are not listed.
  EXPECT_EQ(std::find(items.begin(), items.end(), ".hiddendir"), items.end());
  int index = static_cast<int>(sub - items.begin());
  drv.ClickItem(f.DirectoryListBox1, index);  // a click only selects
  EXPECT_EQ(f.DirectoryListBox1.Directory(), root_);
  // A double click opens the folder, and the file list follows through SetFileList. "sub" holds
  // only the folder "deeper", so the file list comes out empty.
  drv.DoubleClickItem(f.DirectoryListBox1, index);
  EXPECT_EQ(f.DirectoryListBox1.Directory(), root_ / "sub");
  EXPECT_EQ(f.filelistbox.Directory(), root_ / "sub");
  EXPECT_TRUE(f.filelistbox.Items().empty());
  drv.Focus(f.DirectoryListBox1);
  drv.Press(ui::keys::kDown);  // "deeper"
  drv.Press(ui::keys::kReturn);
  EXPECT_EQ(f.DirectoryListBox1.Directory(), root_ / "sub" / "deeper");
  // OnChange counts only the two openings; the single click and the Down selection add nothing.
  EXPECT_EQ(changes, 2);
  // A folder that does not exist is refused with false.
  EXPECT_FALSE(f.DirectoryListBox1.SetDirectory(root_ / "missing"));
}

TEST(DriveBox, PlacesComeFromTheBackendAndCanBeFiltered) {
  ui::headless::Driver drv;
  // Each place gives a name, a path and a type; the Driver hands them to the drive box as its
  // backend.
  drv.SetPlaces({{"/", "/", desktop::PlaceType::kFixed},
                 {"pendrive", "/media/pen", desktop::PlaceType::kRemovable},
                 {"dvd", "/media/dvd", desktop::PlaceType::kOptical},
                 {"home", "/home/u", desktop::PlaceType::kFixed}});
  FileForm f(drv.App());
  EXPECT_EQ(f.DriveComboBox1.Items().size(), 4u);
  // Removing by type drops the removable and optical places and keeps both fixed ones in their
  // order.
  f.DriveComboBox1.RemovePlacesOfType(
      {desktop::PlaceType::kRemovable, desktop::PlaceType::kOptical});
  EXPECT_EQ(f.DriveComboBox1.Items(), (std::vector<std::string>{"/", "home"}));
  // Both "/" and "/home/u" are prefixes of the folder, and the test expects the place with the
  // longer matching path, "home".
  f.DriveComboBox1.FollowFolder("/home/u/films");
  EXPECT_EQ(f.DriveComboBox1.Drive()->name, "home");
}

// Encodes a flat grey RGB picture into an in-memory JPEG with libjpeg and returns its bytes; only
// the decoder test uses it.
std::vector<std::uint8_t> EncodeJpeg(int width, int height) {
  jpeg_compress_struct info;
  jpeg_error_mgr errors;
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  // With the buffer pointer null, jpeg_mem_dest allocates and grows the buffer itself, and
  // jpeg_finish_compress writes the final length into size.
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = width;
  info.image_height = height;
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // jpeg_set_defaults reads in_color_space, so the colour fields must be set before it is called.
  jpeg_set_defaults(&info);
  jpeg_start_compress(&info, TRUE);
  // One row of width*3 bytes, all 200, is written again for every scanline; a 7-pixel row is 21
  // bytes.
  std::vector<unsigned char> row(width * 3, 200);
  while (info.next_scanline < info.image_height) {
    JSAMPROW p = row.data();
    jpeg_write_scanlines(&info, &p, 1);
  }
  jpeg_finish_compress(&info);
  // The bytes are copied out before the compressor is destroyed, and the buffer libjpeg allocated
  // is released with free.
  std::vector<std::uint8_t> out(buffer, buffer + size);
  jpeg_destroy_compress(&info);
  std::free(buffer);
  return out;
}

TEST(Jpeg, DecodesAPictureAndRefusesBrokenBytes) {
  std::vector<std::uint8_t> bytes = EncodeJpeg(7, 5);
  std::optional<ui::Picture> picture = ui::DecodeJpeg(bytes);
  ASSERT_TRUE(picture.has_value());
  EXPECT_EQ(picture->width, 7);
  EXPECT_EQ(picture->height, 5);
  // Three bytes per pixel: 7 * 5 * 3 = 105.
  EXPECT_EQ(picture->rgb.size(), 7u * 5 * 3);
  std::string error;
  // A run of identical bytes that does not begin like a JPEG must fail and fill the error text.
  std::vector<std::uint8_t> garbage(100, 0x41);
  EXPECT_FALSE(ui::DecodeJpeg(garbage, &error).has_value());
  EXPECT_FALSE(error.empty());
  // Only the first 20 bytes of a good picture are kept, so the data ends early; an empty input
  // must also fail.
  std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + 20);
  EXPECT_FALSE(ui::DecodeJpeg(cut).has_value());
  EXPECT_FALSE(ui::DecodeJpeg({}).has_value());
}

}  // namespace
}  // namespace ui_test
