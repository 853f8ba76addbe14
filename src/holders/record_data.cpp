/*
 * Loads the records through the save holder and names the holder's object "RecordData".
 */
#include "holders/record_data.h"

#include "holders/save_manager.h"

namespace reversi::holders {

RecordHolder::RecordHolder() : data::RecordData(SaveHolder::Require().files()) {}

void RecordHolder::Start() { object().SetName("RecordData"); }

}  // namespace reversi::holders
