/*
 * Checks an editor that reads and writes files byte by byte. Written bytes go to a temporary file,
 * which takes the target's place when closeWriter succeeds; abandoning or destroying the editor
 * before that leaves the old file untouched. Reading starts with ReadBinary and yields one byte
 * per call until an empty optional marks the end. Failures are reported by a false result, with
 * the reason of a refused read in Error().
 */
#include "learning/binary_editor.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "test_util.h"

namespace reversi::learning {
namespace {

using testing::FileBytes;
using testing::ScratchDir;

// Counts the folder's direct entries, so a leftover temporary file shows as one too many.
int FilesIn(const std::string& dir) {
  int n = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir)) ++n;
  return n;
}

TEST(BinaryEditor, WritesBytesAndLittleEndianFloats) {
  ScratchDir dir("editor-write");
  BinaryEditor editor;
  ASSERT_TRUE(editor.WriteBinary(dir / "out.bin"));
  editor.Write(std::uint8_t{0xab});
  editor.Write(1.0f);   // 0x3f800000
  editor.Write(-2.5f);  // 0xc0200000
  ASSERT_TRUE(editor.closeWriter());
  // One byte and two floats of four make nine bytes, with no header or padding; each float has its
  // lowest byte first.
  EXPECT_EQ(FileBytes(dir / "out.bin"),
            (std::vector<std::uint8_t>{0xab, 0x00, 0x00, 0x80, 0x3f, 0x00, 0x00, 0x20, 0xc0}));
  EXPECT_EQ(FilesIn(dir.Path()), 1) << "no temporary file is left behind";
}

TEST(BinaryEditor, ReadsByteByByteAndStopsAtTheEnd) {
  ScratchDir dir("editor-read");
  std::ofstream(dir / "in.bin", std::ios::binary) << "\x01\x02";
  BinaryEditor editor;
  ASSERT_TRUE(editor.ReadBinary(dir / "in.bin"));
  EXPECT_EQ(editor.Size(), 2u);
  EXPECT_EQ(editor.ReadByte(), 1);
  EXPECT_EQ(editor.ReadByte(), 2);
  EXPECT_EQ(editor.ReadByte(), std::nullopt);
  // Reading past the end is repeatable, and after CloseReader the answer is the same.
  EXPECT_EQ(editor.ReadByte(), std::nullopt);
  editor.CloseReader();
  EXPECT_EQ(editor.ReadByte(), std::nullopt);
}

TEST(BinaryEditor, MissingFileIsReportedNotThrown) {
  BinaryEditor editor;
  EXPECT_FALSE(editor.ReadBinary("/nonexistent/folder/file.wtb"));
  EXPECT_NE(editor.Error().find("/nonexistent/folder/file.wtb"), std::string::npos);
  EXPECT_EQ(editor.ReadByte(), std::nullopt);
}

// A folder, a FIFO without a writer or an endless device given as a database
// is refused at once, without an exception, a wait or a growing buffer.
TEST(BinaryEditor, OnlyRegularFilesAreRead) {
  ScratchDir dir("editor-kinds");
  // Mode 0600 lets the test's user open it, so a refusal comes from the file's kind, not its
  // permissions. A plain blocking open for reading would wait here for a writer.
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
  const std::pair<std::string, std::string> cases[] = {
      {dir.Path(), "a folder, not a regular file"},
      {dir / "fifo", "not a regular file"},
      {"/dev/zero", "not a regular file"},
  };
  for (const auto& [path, error] : cases) {
    BinaryEditor editor;
    EXPECT_FALSE(editor.ReadBinary(path)) << path;
    EXPECT_EQ(editor.Error(), path + ": " + error);
    EXPECT_EQ(editor.Size(), 0u) << path;
  }
}

TEST(BinaryEditor, AnInterruptedWriteLeavesTheOldFile) {
  ScratchDir dir("editor-abandon");
  std::ofstream(dir / "test.evl", std::ios::binary) << "old";
  {
    BinaryEditor editor;
    ASSERT_TRUE(editor.WriteBinary(dir / "test.evl"));
    editor.Write(std::uint8_t{1});
    // The temporary file lies in the target's own folder, hence two entries.
    EXPECT_EQ(FilesIn(dir.Path()), 2) << "the bytes go to a temporary file";
    editor.AbandonWriter();
  }
  EXPECT_EQ(FileBytes(dir / "test.evl"), (std::vector<std::uint8_t>{'o', 'l', 'd'}));
  EXPECT_EQ(FilesIn(dir.Path()), 1);
  {
    BinaryEditor editor;  // destroyed while writing: the same
    ASSERT_TRUE(editor.WriteBinary(dir / "test.evl"));
    editor.Write(std::uint8_t{1});
  }
  EXPECT_EQ(FileBytes(dir / "test.evl"), (std::vector<std::uint8_t>{'o', 'l', 'd'}));
  EXPECT_EQ(FilesIn(dir.Path()), 1);
}

TEST(BinaryEditor, CannotCreateInAMissingFolder) {
  BinaryEditor editor;
  EXPECT_FALSE(editor.WriteBinary("/nonexistent/folder/test.evl"));
  // Closing after a failed WriteBinary fails too, so a caller who checks only the close still
  // learns of it.
  EXPECT_FALSE(editor.closeWriter());
}

}  // namespace
}  // namespace reversi::learning
