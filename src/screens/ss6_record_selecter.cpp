/*
 * Passes win, loss and draw counts to number displays, from the record holder or from a record the
 * caller gives; a null display is skipped.
 */
#include "screens/ss6_record_selecter.h"

#include <algorithm>

#include "holders/record_holder.h"

namespace reversi::screens {

namespace {
void Show(NumberDisplay* d, long long count) {
  if (d) d->Display(count);
}
}  // namespace

void SS6RecordSelecter::DisplayRecord(int level) {
  if (levelSelecter) levelSelecter->Display(level);
  // The picture has been updated by now, but for a level outside the records the counts keep their
  // previous values.
  if (level < 0 || level >= data::MAX_LEVEL) return;
  const data::LevelRecord& r =
      holders::RecordHolder::Instance()->data.records[static_cast<size_t>(level)];
  // A count of 120 is shown as 99; the stored record is not changed.
  Show(ssWin, std::min(r.win, MAX_SHOWN));
  Show(ssLose, std::min(r.lose, MAX_SHOWN));
  Show(ssDraw, std::min(r.draw, MAX_SHOWN));
}

void SS6Record::DisplayRecord(const data::LevelRecord& record) {
  Show(win, record.win);
  Show(lose, record.lose);
  Show(draw, record.draw);
}

}  // namespace reversi::screens
