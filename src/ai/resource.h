#pragma once
// Application resources loaded by name as raw bytes. Until the engine layer
// serves them, a resource "Book/test" is the file <root>/Book/test, the root
// being, in this order: the one set with SetResourceRoot, the environment
// variable REVERSI_ASSETS_DIR, or the source tree's assets/ folder.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace reversi::ai {

void SetResourceRoot(const std::string& root);  // empty: back to the default
std::string ResourceRoot();
// The file that stands for the resource `name`.
std::string ResourcePath(const std::string& name);

// The bytes of a file, or none when it cannot be opened.
std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::string& path);

}  // namespace reversi::ai
