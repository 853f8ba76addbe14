#pragma once
// The moves of the match, ten to a row, in the help window's place while
// that window is closed (effects off, or closed by "?"), so that the bottom
// of the screen is not left empty.
#include <vector>

#include "platform/object.h"
#include "platform/ui.h"

namespace reversi::game {

class MoveRecordSheet : public platform::Component {
 public:
  static constexpr int COLUMNS = 10;
  static constexpr int ROWS = 6;                 // a whole match
  platform::Handle<platform::GameObject> sheet;  // everything shown
  platform::Handle<platform::GameObject> titleJp, titleEn, emptyJp, emptyEn;
  std::vector<platform::Handle<platform::Text>> numbers;  // the first move's number of each row
  std::vector<platform::Handle<platform::Text>> cells;    // row by row

  void Update() override;
};

}  // namespace reversi::game
