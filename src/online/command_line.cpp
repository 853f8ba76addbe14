/*
 * Registers four parser options whose callbacks write straight into the settings behind
 * CurrentBehaviour(). The clients read these when a sign-in, a report or a load starts, so a value
 * affects the operations begun after parsing.
 */
#include "online/command_line.h"

#include "services/service_settings.h"

namespace reversi::online {

void AddCommandLineOptions(CLI::App& app) {
  app.add_option_function<std::string>(
         "--signin",
         [](const std::string& s) {
           // The parsed value is dereferenced untested and relies on the IsMember check to let
           // through only words that ParseSignin knows. Extend both together; --report and --ad
           // work the same way.
           services::CurrentBehaviour().signin = *services::StandInBehaviour::ParseSignin(s);
         },
         "games-services sign-in: ok, refuse or slow (default ok)")
      ->check(CLI::IsMember({"ok", "refuse", "slow"}));
  app.add_option_function<std::string>(
         "--report",
         [](const std::string& s) {
           services::CurrentBehaviour().report = *services::StandInBehaviour::ParseReport(s);
         },
         "leaderboard score reports: ok or fail (default ok)")
      ->check(CLI::IsMember({"ok", "fail"}));
  app.add_option_function<std::string>(
         "--ad",
         [](const std::string& s) {
           services::CurrentBehaviour().ad = *services::StandInBehaviour::ParseAd(s);
         },
         "interstitial advertisements: ok, fail or slow (default ok)")
      ->check(CLI::IsMember({"ok", "fail", "slow"}));
  // With 0 a slow operation finishes on the next frame, like a normal one. Above AdManager's limit
  // of 10 s, a slow advertisement is given up before it loads.
  app.add_option_function<double>(
         "--slow-seconds", [](double s) { services::CurrentBehaviour().slowSeconds = s; },
         "seconds a slow sign-in or advertisement takes (default 3)")
      ->check(CLI::Range(0.0, 60.0));
}

}  // namespace reversi::online
