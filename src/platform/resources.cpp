// Resource lookup in the assets folder.
#include "platform/resources.h"

#include <filesystem>
#include <fstream>

#include "platform/engine.h"
#include "platform/system.h"

namespace platform {

// The folder in the engine's settings wins; without a current engine, or with an empty setting,
// the default folder serves.
std::string ResourcePath(std::string_view name) {
  std::string dir =
      Engine::Current() ? Engine::Current()->settings().assetsDir : DefaultAssetsDir();
  if (dir.empty()) dir = DefaultAssetsDir();
  std::error_code ec;
  // The exact name comes first, so "a" hides "a.bytes". With the error_code overload a failed
  // check counts as no file instead of throwing.
  for (std::string p : {dir + "/" + std::string(name), dir + "/" + std::string(name) + ".bytes"})
    if (std::filesystem::is_regular_file(p, ec)) return p;
  return "";
}

// An empty file gives an engaged but empty vector, distinct from none.
std::optional<std::vector<uint8_t>> LoadResource(std::string_view name) {
  std::string path = ResourcePath(name);
  if (path.empty()) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
  return bytes;
}

}  // namespace platform
