/*
 * Adds script commands that check, await or print the state of the front screens and the board.
 * Each handler receives the driver, its arguments and an error string; it returns true, or fills
 * the string through Fail and returns false. The expect commands look once at the present state,
 * while wait-title-active lets the driver wait for it. Options and settings are compared as text,
 * so a script must spell values exactly as the helpers here produce them.
 */
#include "front/front_script.h"

#include <cmath>
#include <map>
#include <string>

#include "front/title_manager.h"
#include "game/board_controller.h"
#include "holders/option_holder.h"
#include "holders/setting_holder.h"
#include "platform/camera.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/object_path.h"
#include "platform/script.h"
#include "platform/script_number.h"
#include "rules/notation.h"

namespace reversi::front {

using platform::ScriptDriver;
using Args = std::vector<std::string>;

namespace {

// Returns false in every case so that a handler can report and leave in one statement; error must
// not be null.
bool Fail(std::string* error, std::string message) {
  *error = std::move(message);
  return false;
}

bool ParseSeconds(const Args& a, size_t i, double* out) {
  // A missing argument counts as success and leaves the caller's default in *out:
  // wait-title-active alone keeps 10 seconds, with the argument 3 it waits up to 3. On a bad
  // number *out is also unchanged, and the parser's message is dropped in favour of the caller's.
  if (a.size() <= i) return true;
  std::string error;
  const auto seconds = platform::ScriptSeconds(a[i], "seconds", &error);
  if (seconds) *out = *seconds;
  return seconds.has_value();
}

// loaded is the wanted state, which lets expect-scene and expect-no-scene share this check; the
// failure message describes the opposite state.
bool ExpectScene(ScriptDriver& d, const Args& a, std::string* error, bool loaded) {
  if (a.size() != 1) return Fail(error, "expects a scene name");
  if (d.engine().IsSceneLoaded(a[0]) == loaded) return true;
  return Fail(error, "scene " + a[0] + (loaded ? " is not loaded" : " is still loaded"));
}

bool ExpectInactive(ScriptDriver& d, const Args& a, std::string* error) {
  if (a.size() != 1) return Fail(error, "expect-inactive expects an object name");
  // Finding nothing is the success case, so a name that matches no object at all passes just like
  // a hidden one.
  if (!platform::FindByPath(d.engine(), a[0])) return true;
  return Fail(error, "expect-inactive " + a[0] + ": the object is active");
}

std::string OptionValue(const data::OptionData& o, const std::string& name) {
  const std::map<std::string, bool> flags = {
      {"isBGMOff", o.IsBGMOff()},           {"isSEOff", o.IsSEOff()},
      {"isEffectOff", o.IsEffectOff()},     {"isHintOff", o.IsHintOff()},
      {"isDecideTerms", o.IsDecideTerms()}, {"isLanguageJapanese", o.IsLanguageJapanese()}};
  if (auto it = flags.find(name); it != flags.end()) return it->second ? "true" : "false";
  if (name == "angleNo") return std::to_string(o.AngleNo());
  return "";
}

bool ExpectOption(ScriptDriver&, const Args& a, std::string* error) {
  if (a.size() != 2) return Fail(error, "expect-option expects NAME VALUE");
  const std::string value = OptionValue(*holders::OptionHolder::Instance(), a[0]);
  // Known options give true, false or a number, so an empty value can only mean that the name was
  // not recognised.
  if (value.empty()) return Fail(error, "expect-option: no option \"" + a[0] + "\"");
  if (value == a[1]) return true;
  return Fail(error, "expect-option " + a[0] + ": is " + value + ", not " + a[1]);
}

std::string SettingValue(const data::SettingData& s, const std::string& name) {
  if (name == "level") return std::to_string(s.AILevel());
  // The flag for playing first is tested before the one for playing second; with neither set the
  // order reads as random.
  if (name == "order") return s.SelectPrevious() ? "first" : s.SelectLater() ? "second" : "random";
  if (name == "mode") return s.IsAIMode() ? "ai" : "2p";
  return "";
}

bool ExpectSetting(ScriptDriver&, const Args& a, std::string* error) {
  if (a.size() != 2)
    return Fail(error, "expect-setting expects level N, order first|second|random or mode ai|2p");
  const std::string value = SettingValue(*holders::SettingHolder::Instance(), a[0]);
  if (value.empty()) return Fail(error, "expect-setting: no setting \"" + a[0] + "\"");
  if (value == a[1]) return true;
  return Fail(error, "expect-setting " + a[0] + ": is " + value + ", not " + a[1]);
}

const char* TitleStateName(TitleManager::State s) {
  switch (s) {
    case TitleManager::State::NONE:
      return "NONE";
    case TitleManager::State::INIT:
      return "INIT";
    case TitleManager::State::LOGO:
      return "LOGO";
    case TitleManager::State::BACK:
      return "BACK";
    case TitleManager::State::BUTTON:
      return "BUTTON";
    case TitleManager::State::ACTIVE:
      return "ACTIVE";
  }
  // Reached only by a value outside the enumerators listed above.
  return "?";
}

bool ExpectTitle(ScriptDriver&, const Args& a, std::string* error) {
  if (a.size() != 1) return Fail(error, "expect-title expects a state");
  TitleManager* title = TitleManager::Instance();
  if (!title) return Fail(error, "expect-title: no title screen");
  // The left side is a std::string, so this compares characters and not pointers; case counts, and
  // "active" does not match "ACTIVE".
  if (a[0] == TitleStateName(title->state)) return true;
  return Fail(error, std::string("expect-title: the title is in state ") +
                         TitleStateName(title->state) + ", not " + a[0]);
}

bool ExpectFilter(ScriptDriver&, const Args& a, std::string* error) {
  // Once other words are refused here, the comparison with "on" below can treat everything else as
  // "off".
  if (a.size() != 1 || (a[0] != "on" && a[0] != "off"))
    return Fail(error, "expect-filter expects on or off");
  TitleManager* title = TitleManager::Instance();
  if (!title || !title->filter) return Fail(error, "expect-filter: no title screen");
  if (title->filter->IsOn() == (a[0] == "on")) return true;
  return Fail(error, std::string("expect-filter: the title's filter is ") +
                         (title->filter->IsOn() ? "on" : "off"));
}

bool WaitTitleActive(ScriptDriver& d, const Args& a, std::string* error) {
  double seconds = 10;
  if (!ParseSeconds(a, 0, &seconds)) return Fail(error, "wait-title-active expects seconds");
  // The title is looked up again at each test instead of being captured, so the wait can begin
  // before the title exists and holds no pointer to one that has gone.
  auto active = [] {
    TitleManager* title = TitleManager::Instance();
    return title && title->state == TitleManager::State::ACTIVE;
  };
  if (d.WaitFor(active, seconds)) return true;
  return Fail(error, "wait-title-active: the title's buttons are not touchable after " +
                         std::to_string(seconds) + " s");
}

// print-touch NAME...: logs "touch NAME X Y", the reference-canvas point at
// the centre of each active object's touch area (for drivers of a real window).
bool PrintTouch(ScriptDriver& d, const Args& a, std::string* error) {
  // Names are handled in order and the first failure ends the command: if the second of three has
  // no touch area, the first is already logged and the third is not tried.
  for (const std::string& name : a) {
    platform::GameObject* o = platform::FindByPath(d.engine(), name);
    auto* area = o ? o->GetComponent<platform::TouchArea>() : nullptr;
    if (!area) return Fail(error, "print-touch " + name + ": no active object with a touch area");
    // The centre is converted from screen to canvas and then to reference coordinates, and rounded
    // to whole units when logged: 12.5 becomes 13.
    const platform::Vec2 c =
        platform::CanvasToReference(platform::ScreenToCanvas(area->ScreenCenter()));
    platform::Log::Info("touch " + name + " " + std::to_string(std::lround(c.x)) + " " +
                        std::to_string(std::lround(c.y)));
  }
  return true;
}

// print-squares: logs "square a1 X Y" ... for the 64 squares of the game
// board, at their screen points through the main camera.
bool PrintSquares(ScriptDriver&, const Args&, std::string* error) {
  game::BoardController* board = game::BoardController::Instance();
  const platform::Camera* camera = platform::Camera::Main();
  // The controller exists a few frames before it has built its squares.
  if (!board || !board->Square(0, 0) || !camera) {
    return Fail(error, "print-squares: no game board on the screen");
  }
  for (int i = 0; i < 64; ++i) {
    const Position p = Position::FromSquare(i);
    // The camera's point is logged without the conversion print-touch applies, so the two
    // commands' numbers are not in the same coordinates. Only x and y are used; depth is dropped.
    const platform::Vec3 at = camera->WorldToScreenPoint(board->Square(p.row, p.col)->position());
    platform::Log::Info("square " + SquareName(p) + " " + std::to_string(std::lround(at.x)) + " " +
                        std::to_string(std::lround(at.y)));
  }
  return true;
}

}  // namespace

void RegisterFrontScriptCommands() {
  ScriptDriver::Register("print-squares", PrintSquares);
  ScriptDriver::Register("print-touch", PrintTouch);
  // The lambdas fix the fourth argument of ExpectScene, since a registered handler takes just
  // three.
  ScriptDriver::Register("expect-scene", [](ScriptDriver& d, const Args& a, std::string* e) {
    return ExpectScene(d, a, e, true);
  });
  ScriptDriver::Register("expect-no-scene", [](ScriptDriver& d, const Args& a, std::string* e) {
    return ExpectScene(d, a, e, false);
  });
  ScriptDriver::Register("expect-inactive", ExpectInactive);
  ScriptDriver::Register("expect-option", ExpectOption);
  ScriptDriver::Register("expect-setting", ExpectSetting);
  ScriptDriver::Register("expect-title", ExpectTitle);
  ScriptDriver::Register("expect-filter", ExpectFilter);
  ScriptDriver::Register("wait-title-active", WaitTitleActive);
}

}  // namespace reversi::front
