#pragma once
// BinaryEditor: the learning tool's byte reader and byte writer. The reader
// holds a whole file and hands it out byte by byte, never past its end; the
// writer writes into a temporary file beside the target and renames it into
// place on closeWriter, so an interrupted write never leaves a half-written
// database or weight file behind (an existing file stays as it was).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace reversi::learning {

class BinaryEditor {
 public:
  BinaryEditor() = default;
  BinaryEditor(const BinaryEditor&) = delete;
  BinaryEditor& operator=(const BinaryEditor&) = delete;
  ~BinaryEditor();  // an open writer is abandoned: its temporary file is removed

  // Far above the largest game database or weight file the tool handles.
  static constexpr std::size_t MAX_READ_BYTES = std::size_t{1} << 30;

  // Opens an existing regular file of at most MAX_READ_BYTES for reading
  // (reads it whole, never blocking on a FIFO); false when it cannot be read,
  // with the reason in Error().
  bool ReadBinary(const std::string& filename);
  // The next byte, or none at the end of the file (or with no file open).
  std::optional<std::uint8_t> ReadByte();
  // Bytes not read yet.
  std::size_t Remaining() const { return data_.size() - readAt_; }
  std::size_t Size() const { return data_.size(); }
  void CloseReader();

  // Starts writing `filename`: the bytes go to a temporary file in the same
  // folder until closeWriter renames it. False when it cannot be created.
  bool WriteBinary(const std::string& filename);
  void Write(std::uint8_t b);
  // IEEE-754 single precision, little-endian, whatever the host order.
  void Write(float f);
  // Flushes and renames the temporary file over `filename`; false (and the
  // target untouched) when any write failed.
  bool closeWriter();
  // Drops what was written: removes the temporary file, leaves the target.
  void AbandonWriter();
  bool IsWriting() const { return writer_ != nullptr; }

  const std::string& Error() const { return error_; }

 private:
  std::vector<std::uint8_t> data_;
  std::size_t readAt_ = 0;
  std::FILE* writer_ = nullptr;
  std::string target_;
  std::string temp_;
  bool writeFailed_ = false;
  std::string error_;
};

}  // namespace reversi::learning
