#pragma once
// UTF-8 validity as MS-NRBF strings need it: no overlong forms, no
// surrogates, nothing above U+10FFFF.
#include <cstddef>
#include <string_view>

namespace reversi::data {

// The length of the sequence that starts at text[pos] when it is a whole and
// valid UTF-8 character, else 0.
std::size_t Utf8CharLength(std::string_view text, std::size_t pos);
bool IsValidUtf8(std::string_view text);

}  // namespace reversi::data
