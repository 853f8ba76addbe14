// Routes the data code's log lines to the engine's developer log.
#pragma once

#include "data/log.h"
#include "platform/log.h"

namespace reversi::screens {

class EngineLog final : public data::Log {
 public:
  void Write(data::LogLevel level, std::string_view line) override {
    switch (level) {
      case data::LogLevel::INFO:
        platform::Log::Info(line);
        break;
      case data::LogLevel::WARNING:
        platform::Log::Warning(line);
        break;
      case data::LogLevel::ERROR:
        platform::Log::Error(line);
        break;
    }
  }
};

}  // namespace reversi::screens
