// The captions and texts of the screens and their dialogs (the options'
// wording is shared by the title's and the match's option dialog), in
// Japanese and English, read once from front/texts.json of the assets folder.
#pragma once

#include <string>
#include <string_view>

namespace reversi::screens {

struct FrontText {
  std::string jp;
  std::string en;
  const std::string& In(bool japanese) const { return japanese ? jp : en; }
};

// The text of `key`; a key the file lacks logs once and reads as the key itself.
const FrontText& Texts(std::string_view key);

}  // namespace reversi::screens
