// Settings of the online services. The identifiers of the advertising account
// and of the two leaderboards are account settings, read from the data file
// online/services.json of the assets folder, never written in code. How the
// local stand-in clients behave (sign-in accepted, refused or slow, reports
// accepted or failing, advertisements loading, failing or slow) is chosen by
// the command line and by tests; the clients read it at every call.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace services {

struct ServiceIds {
  std::string appId;
  std::string interstitialAdUnitId;
  std::string mainLeaderboardId;
  std::string testLeaderboardId;

  // Reads the identifiers file; a missing or unreadable file gives empty
  // identifiers and a log line naming the file.
  static ServiceIds Load(const std::string& path);
  // The identifiers of the running engine's assets folder, read once.
  static const ServiceIds& Configured();
  static void ForgetConfigured();  // tests: read the file again
};

enum class SigninBehaviour { OK, REFUSE, SLOW };
enum class ReportBehaviour { OK, FAIL };
enum class AdBehaviour { OK, FAIL, SLOW };

struct StandInBehaviour {
  SigninBehaviour signin = SigninBehaviour::OK;
  ReportBehaviour report = ReportBehaviour::OK;
  AdBehaviour ad = AdBehaviour::OK;
  // Frame time a slow sign-in or a slow advertisement takes to complete.
  double slowSeconds = 3.0;

  static std::optional<SigninBehaviour> ParseSignin(std::string_view s);  // ok, refuse, slow
  static std::optional<ReportBehaviour> ParseReport(std::string_view s);  // ok, fail
  static std::optional<AdBehaviour> ParseAd(std::string_view s);          // ok, fail, slow
};

// The behaviour of the stand-in clients in this process.
StandInBehaviour& CurrentBehaviour();

}  // namespace services
