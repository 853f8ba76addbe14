/*
 * Reads a whole file into memory and serves it through a moving index, and writes through a
 * buffered stream to a temporary file. Reader and writer share nothing but the error text, so both
 * may be open at once. A write fault is remembered and not reported until closeWriter, the step
 * that puts the file in place.
 */
#include "learning/binary_editor.h"

#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "rules/input_file.h"

namespace reversi::learning {

BinaryEditor::~BinaryEditor() { AbandonWriter(); }

bool BinaryEditor::ReadBinary(const std::string& filename) {
  // Dropping the old data first means that a failed read leaves the reader empty, not on the
  // previous file.
  CloseReader();
  InputFile in(filename);
  auto bytes = in.Error().empty() ? in.ReadAll(MAX_READ_BYTES) : std::nullopt;
  if (!bytes) {
    error_ = filename + ": " + in.Error();
    return false;
  }
  data_ = std::move(*bytes);
  return true;
}

std::optional<std::uint8_t> BinaryEditor::ReadByte() {
  if (readAt_ >= data_.size()) return std::nullopt;
  return data_[readAt_++];
}

void BinaryEditor::CloseReader() {
  data_.clear();
  // clear() keeps the capacity; this asks for the memory back, which matters for large files.
  data_.shrink_to_fit();
  readAt_ = 0;
}

bool BinaryEditor::WriteBinary(const std::string& filename) {
  AbandonWriter();
  target_ = filename;
  // The process id keeps two processes writing the same target out of each other's temporary file.
  temp_ = filename + ".tmp-" + std::to_string(::getpid());
  writer_ = std::fopen(temp_.c_str(), "wb");
  writeFailed_ = false;
  if (!writer_) {
    error_ = "cannot create " + temp_ + ": " + std::strerror(errno);
    return false;
  }
  // Large buffer: the weight file is written one float at a time.
  std::setvbuf(writer_, nullptr, _IOFBF, 1 << 20);
  return true;
}

void BinaryEditor::Write(std::uint8_t b) {
  if (!writer_) {
    writeFailed_ = true;
    return;
  }
  // Takes no stream lock, which is faster per byte but needs one thread at a time on this editor.
  if (putc_unlocked(b, writer_) == EOF) writeFailed_ = true;
}

void BinaryEditor::Write(float f) {
  const auto bits = std::bit_cast<std::uint32_t>(f);
  // Lowest byte first: 1.0f has the bits 0x3f800000 and is written as 00 00 80 3f.
  for (int i = 0; i < 4; ++i) Write(static_cast<std::uint8_t>(bits >> (8 * i)));
}

bool BinaryEditor::closeWriter() {
  if (!writer_) {
    error_ = "no file is being written";
    return false;
  }
  // The order matters: stdio's buffer goes to the system, then to the disk, and only then may the
  // rename follow, or a crash could leave the target's name on incomplete data.
  bool ok = !writeFailed_ && std::fflush(writer_) == 0 && ::fsync(::fileno(writer_)) == 0;
  // Runs even after a fault, to release the stream.
  if (std::fclose(writer_) != 0) ok = false;
  writer_ = nullptr;
  if (!ok) {
    error_ = "writing " + temp_ + " failed: " + std::strerror(errno);
    std::remove(temp_.c_str());
    return false;
  }
  std::error_code ec;
  std::filesystem::rename(temp_, target_, ec);
  if (ec) {
    error_ = "cannot rename " + temp_ + " to " + target_ + ": " + ec.message();
    std::remove(temp_.c_str());
    return false;
  }
  return true;
}

void BinaryEditor::AbandonWriter() {
  if (!writer_) return;
  std::fclose(writer_);
  writer_ = nullptr;
  std::remove(temp_.c_str());
}

}  // namespace reversi::learning
