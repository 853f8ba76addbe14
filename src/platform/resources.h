// Application resources: files of the assets folder loaded by name as raw
// bytes ("Book/test" is the evaluation weights of the computer player).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The bytes of resource `name` (a path below the assets folder; a file
// "<name>.bytes" is tried as well), or none if it cannot be read.
std::optional<std::vector<uint8_t>> LoadResource(std::string_view name);
// Where the resource would be read from ("" if neither file exists).
std::string ResourcePath(std::string_view name);

}  // namespace platform
