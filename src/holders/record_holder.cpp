/*
 * Builds the records on the save files; Require() creates the save holder if there is none yet.
 */
#include "holders/record_holder.h"

#include "holders/save_holder.h"

namespace reversi::holders {

RecordHolder::RecordHolder() : data::RecordData(SaveHolder::Require().files()) {}

void RecordHolder::Start() { object().SetName("RecordData"); }

}  // namespace reversi::holders
