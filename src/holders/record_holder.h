// RecordHolder as a one-instance data holder: the per-level records, loaded
// through SaveHolder when the holder is first used. The holder's object is
// named "RecordData".
#pragma once

#include "data/record_data.h"
#include "services/singleton.h"

namespace reversi::holders {

class RecordHolder : public services::SingletonData<RecordHolder>, public data::RecordData {
 public:
  RecordHolder();
  void Start() override;
};

}  // namespace reversi::holders
