// Reading the service identifiers and naming the stand-in behaviours.
#include "services/service_settings.h"

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>

#include "platform/engine.h"
#include "platform/log.h"

namespace services {
namespace {

// Holds a pointer rather than the identifiers themselves, so that ForgetConfigured can empty it
// and "not read yet" differs from "read but empty".
std::unique_ptr<ServiceIds>& ConfiguredSlot() {
  static std::unique_ptr<ServiceIds> ids;
  return ids;
}

// A missing key and a value that is not a string both read as empty, so one bad entry neither
// throws nor spoils the others.
std::string Field(const nlohmann::json& j, const char* key) {
  auto it = j.find(key);
  return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

ServiceIds ServiceIds::Load(const std::string& path) {
  std::ifstream in(path);
  if (!in) {
    platform::Log::Error("service identifiers: cannot read " + path);
    return {};
  }
  // With exceptions turned off by the last argument, malformed text gives a discarded value, which
  // the next test catches together with valid JSON of another type, such as an array.
  nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    platform::Log::Error("service identifiers: " + path + " is not a JSON object");
    return {};
  }
  ServiceIds ids;
  ids.appId = Field(j, "appId");
  ids.interstitialAdUnitId = Field(j, "interstitialAdUnitId");
  // Without a "leaderboards" object both leaderboard identifiers stay empty, with no log line, and
  // the other fields are kept.
  if (auto lb = j.find("leaderboards"); lb != j.end() && lb->is_object()) {
    ids.mainLeaderboardId = Field(*lb, "main");
    ids.testLeaderboardId = Field(*lb, "test");
  }
  return ids;
}

const ServiceIds& ServiceIds::Configured() {
  auto& slot = ConfiguredSlot();
  // The empty result of a failed Load fills the slot too, so the file is not tried again until
  // ForgetConfigured.
  if (!slot) {
    platform::Engine* e = platform::Engine::Current();
    std::string dir = e ? e->settings().assetsDir : std::string();
    slot = std::make_unique<ServiceIds>(Load(dir + "/online/services.json"));
  }
  return *slot;
}

// Destroys the object that earlier results of Configured refer to; do not hold such a reference
// across this call.
void ServiceIds::ForgetConfigured() { ConfiguredSlot().reset(); }

// Matches whole words in lower case; anything else gives nullopt, so the caller can tell a
// mistyped word from a choice.
std::optional<SigninBehaviour> StandInBehaviour::ParseSignin(std::string_view s) {
  if (s == "ok") return SigninBehaviour::OK;
  if (s == "refuse") return SigninBehaviour::REFUSE;
  if (s == "slow") return SigninBehaviour::SLOW;
  return std::nullopt;
}

std::optional<ReportBehaviour> StandInBehaviour::ParseReport(std::string_view s) {
  if (s == "ok") return ReportBehaviour::OK;
  if (s == "fail") return ReportBehaviour::FAIL;
  return std::nullopt;
}

std::optional<AdBehaviour> StandInBehaviour::ParseAd(std::string_view s) {
  if (s == "ok") return AdBehaviour::OK;
  if (s == "fail") return AdBehaviour::FAIL;
  if (s == "slow") return AdBehaviour::SLOW;
  return std::nullopt;
}

StandInBehaviour& CurrentBehaviour() {
  static StandInBehaviour behaviour;
  return behaviour;
}

}  // namespace services
