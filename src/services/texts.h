// The one table of every visible text of the screens, in Japanese and
// English, read once from texts.json of the assets folder. Screens name a
// text by its key ("option.bgm"); the tactic names and descriptions keep
// their own table (tactics/tactics_text.h).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace services {

struct Wording {
  std::string jp;
  std::string en;
  const std::string& In(bool japanese) const { return japanese ? jp : en; }
};

// The text of `key`; a key the table lacks logs once and reads as the key itself.
const Wording& Texts(std::string_view key);
// Whether the table holds `key` (a layout's check at load).
bool HasText(std::string_view key);
// Every key of the table, for the check that each has both languages.
std::vector<std::string> TextKeys();

}  // namespace services
