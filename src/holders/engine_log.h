// Routes the data code's log lines to the engine's developer log.
#pragma once

#include "data/log.h"
#include "platform/log.h"

namespace reversi::holders {

class EngineLog final : public data::DataLog {
 public:
  void Write(data::Severity level, std::string_view line) override {
    switch (level) {
      case data::Severity::INFO:
        platform::Log::Info(line);
        break;
      case data::Severity::WARNING:
        platform::Log::Warning(line);
        break;
      case data::Severity::ERROR:
        platform::Log::Error(line);
        break;
    }
  }
};

}  // namespace reversi::holders
