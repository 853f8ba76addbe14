/*
 * Builds the records holder on SaveManager's files, creating that manager if there is none.
 */
#include "screens/holders/record_data.h"

#include "screens/holders/save_manager.h"

namespace reversi::screens {

RecordData::RecordData() : data::RecordData(SaveManager::Require().files()) {}

void RecordData::Start() { object().SetName("RecordData"); }

}  // namespace reversi::screens
