#pragma once
// Application resources loaded by name as raw bytes. Until the engine layer
// serves them, a resource "Book/test" is the file <root>/Book/test, the root
// being, in this order: the one set with SetResourceRoot, the environment
// variable REVERSI_ASSETS_DIR, or the source tree's assets/ folder.
#include <string>

namespace reversi::ai {

void SetResourceRoot(const std::string& root);  // empty: back to the default
std::string ResourceRoot();
// The file that stands for the resource `name`.
std::string ResourcePath(const std::string& name);

}  // namespace reversi::ai
