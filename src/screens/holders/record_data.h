// RecordData as a one-instance data holder: the per-level records, loaded
// through SaveManager when the holder is first used. The holder's object is
// named "RecordData".
#pragma once

#include "data/record_data.h"
#include "services/singleton.h"

namespace reversi::screens {

class RecordData : public services::SingletonData<RecordData>, public data::RecordData {
 public:
  RecordData();
  void Start() override;
};

}  // namespace reversi::screens
