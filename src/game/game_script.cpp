/*
 * Gives the script driver its commands for the game screen; a command returns true, or puts a
 * message in `error` and returns false. Tapping commands end in TapSquare, which turns a board
 * square into a screen point. Waiting goes through WaitUntil, which runs frames one at a time and
 * notes the longest of them in two function-local statics. match-stats later reads those, so its
 * frame times cover only frames run by WaitUntil.
 */
#include "game/game_script.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "game/board_controller.h"
#include "game/board_touch.h"
#include "game/game_controller.h"
#include "game/holders.h"
#include "game/match_probe.h"
#include "game/pace_probe.h"
#include "game/result_manager.h"
#include "game/state_probe.h"
#include "game/thread_manager_component.h"
#include "platform/camera.h"
#include "platform/log.h"
#include "platform/script.h"
#include "platform/script_number.h"
#include "rules/notation.h"

namespace reversi::game {

using platform::ScriptDriver;

namespace {

// The tap is sent to the pixel where the main camera shows the square, not to the board
// controller. True therefore means that the tap was sent, not that a move was made.
bool TapSquare(ScriptDriver& d, Position square, std::string* error) {
  BoardController* board = BoardController::Instance();
  const platform::Camera* camera = platform::Camera::Main();
  // The controller exists a few frames before it has built its squares.
  const platform::GameObject* target = board ? board->Square(square.row, square.col) : nullptr;
  if (!target || !camera) return *error = "no game board on the screen", false;
  const platform::Vec3 at = camera->WorldToScreenPoint(target->position());
  platform::Log::Info("tap-square " + SquareName(square) + " at (" +
                      std::to_string(static_cast<int>(at.x)) + ", " +
                      std::to_string(static_cast<int>(at.y)) + ")");
  d.Tap({at.x, at.y});
  return true;
}

// Without a controller the answer is false, so a wait goes on while the scene is still loading. In
// state NONE the match counts as idle only once the result manager exists.
bool Idle() {
  GameController* game = GameController::Instance();
  if (!game) return false;
  if (game->state() == GameController::State::NONE) return ResultManager::Instance() != nullptr;
  return game->IsIdle();
}

std::string Facts(const GameController& game) {
  const Match* m = game.GetMatch();
  std::string s = "state " + std::to_string(static_cast<int>(game.state()));
  if (m)
    s += ", black " + std::to_string(m->countBlack) + ", white " + std::to_string(m->countWhite);
  return s;
}

// The longest frame run by the waits, by the wall clock, and the longest
// while the computer's job was running (the frame loop never waits for it).
double& LongestFrame() {
  // Kept for the whole run of the program and not reset between matches, so a second match's
  // statistics include the first one's waits.
  static double ms = 0;
  return ms;
}
double& LongestThinkingFrame() {
  static double ms = 0;
  return ms;
}

}  // namespace

// `done` is tested before the first frame and again after the last counted one, so a condition
// that already holds costs no frame. With frames of 0.02 s and a limit of 1 s it gives up after
// about 50 counted frames; a quit request ends it early, also with false.
bool WaitUntil(ScriptDriver& d, const std::function<bool()>& done, double seconds) {
  // Frame time runs much faster than the wall clock headless; while the
  // computer's job runs on the worker, frames are paced at about 1 ms and
  // do not count against the limit, so a long search never times out.
  double waited = 0;
  while (!done()) {
    if (waited >= seconds || d.engine().quitRequested()) return false;
    // Looked up again on each turn, because the frame run below may change the scene and with it
    // the worker object.
    platform::GameObject* worker = d.engine().Find(GameController::THREAD_MANAGER);
    ThreadManagerComponent* jobs =
        worker ? worker->GetComponent<ThreadManagerComponent>() : nullptr;
    // Sampled before the frame: a job that ends during the frame still marks it as a thinking
    // frame, one that starts during it does not.
    const bool thinking = jobs && jobs->JobCount() > 0;
    const auto began = std::chrono::steady_clock::now();
    d.Frames(1);
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
    LongestFrame() = std::max(LongestFrame(), ms);
    if (thinking) LongestThinkingFrame() = std::max(LongestThinkingFrame(), ms);
    if (thinking) {
      // The pause lies outside the timed span, so it does not lengthen the recorded frame.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    } else {
      waited += d.frameSeconds();
    }
  }
  return true;
}

void RegisterGameScriptCommands() {
  RegisterMatchProbe();
  RegisterPaceProbe();
  ScriptDriver::Register(
      "tap-square", [](ScriptDriver& d, const std::vector<std::string>& a, std::string* error) {
        if (a.size() != 1) return *error = "tap-square expects a square such as e6", false;
        const std::optional<Position> square = ParseSquare(a[0]);
        if (!square)
          return *error = "tap-square: \"" + a[0] + "\" is not a square (a1 to h8)", false;
        return TapSquare(d, *square, error);
      });
  ScriptDriver::Register(
      "wait-idle", [](ScriptDriver& d, const std::vector<std::string>& a, std::string* error) {
        if (a.size() > 1) return *error = "wait-idle expects [SECONDS]", false;
        const auto limit = a.empty() ? std::optional<double>(60)
                                     : platform::ScriptSeconds(a[0], "wait-idle", error);
        if (!limit) return false;
        const double seconds = *limit;
        WaitUntil(d, Idle, seconds);
        if (Idle()) return true;
        GameController* game = GameController::Instance();
        *error = "wait-idle: still busy after " + std::to_string(seconds) + " s" +
                 (game ? " (" + Facts(*game) + ")" : "");
        return false;
      });
  ScriptDriver::Register(
      "tap-legal", [](ScriptDriver& d, const std::vector<std::string>&, std::string* error) {
        BoardController* board = BoardController::Instance();
        if (!board) return *error = "no game board on the screen", false;
        // Squares are scanned row by row, so 19 is row 2, column 3. The first marked one is tapped
        // and ends the command.
        for (int i = 0; i < 64; ++i) {
          if (BoardTouch* touch = board->Touch(i / 8, i % 8); touch && touch->IsMobility()) {
            return TapSquare(d, Position::FromSquare(i), error);
          }
        }
        platform::Log::Info("tap-legal: no legal move marked");
        return true;
      });
  ScriptDriver::Register(
      "print-state", [](ScriptDriver& d, const std::vector<std::string>& a, std::string* error) {
        if (!a.empty()) return *error = "print-state takes no arguments", false;
        std::printf("state: %s\n", StateProbe(d.engine()).dump().c_str());
        // Flushed at once, so that a reader on a pipe gets the state before the script goes on.
        std::fflush(stdout);
        return true;
      });
  ScriptDriver::Register("match-stats", [](ScriptDriver&, const std::vector<std::string>&,
                                           std::string* error) {
    GameController* game = GameController::Instance();
    if (!game) return *error = "no match", false;
    const TouchTiming& t = game->touchTiming();
    // The times are held in microseconds; dividing by 1000.0 keeps the fraction, so 2500 is logged
    // as 2.500000 ms.
    platform::Log::Info("match-stats: " + Facts(*game) + ", moves " + std::to_string(t.moves) +
                        ", longest move processing " + std::to_string(t.maxMicros / 1000.0) +
                        " ms (" + std::to_string(t.maxCpuMicros / 1000.0) +
                        " ms of processor time), longest frame " + std::to_string(LongestFrame()) +
                        " ms (" + std::to_string(LongestThinkingFrame()) +
                        " ms while the computer thought)");
    return true;
  });
}

}  // namespace reversi::game
