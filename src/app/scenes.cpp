// Scene registry of the program.
#include "app/scenes.h"

#include "dev/dev_layer.h"
#include "front/front_scenes.h"
#include "front/front_script.h"
#include "game/game_scene.h"
#include "game/game_script.h"
#include "platform/object_path.h"
#include "platform/script.h"
#include "platform/ui.h"
#include "review_screen/review_scene.h"
#include "review_screen/review_script.h"
#include "screens/scene_names.h"

namespace reversi::app {

// Has to run before a scene is looked up by name or loaded; main does so right after creating the
// engine.
void RegisterScenes(platform::Engine& e) {
  e.RegisterScene(reversi::screens::scene::ENGINE_TEST, BuildEngineTest);
  reversi::game::RegisterGameScenes(e);
  reversi::front::RegisterFrontScenes(e);
  reversi::review_screen::RegisterReviewScene(e);
  reversi::dev::RegisterDevScenes(e);
}

std::string FirstScene() { return reversi::screens::scene::SPLASH; }

void RegisterScriptCommands() {
  using platform::ScriptDriver;
  reversi::game::RegisterGameScriptCommands();
  reversi::front::RegisterFrontScriptCommands();
  reversi::review_screen::RegisterReviewScriptCommands();
  reversi::dev::RegisterDevScriptCommands();
  // expect-text NAME TEXT...: the active object's Text shows exactly TEXT.
  ScriptDriver::Register(
      "expect-text", [](ScriptDriver& d, const std::vector<std::string>& a, std::string* err) {
        // The comma expression stores the message in *err and then returns false; the failures
        // below use the same form.
        if (a.size() < 2) return *err = "expect-text expects NAME TEXT", false;
        std::string want;
        // Joins the remaining words with single spaces: the arguments Title, New, game look for
        // "New game" on Title.
        for (size_t i = 1; i < a.size(); ++i) want += (i > 1 ? " " : "") + a[i];
        platform::GameObject* o = platform::FindByPath(d.engine(), a[0]);
        // A name that finds nothing and an object without a Text end in the same message.
        auto* t = o ? o->GetComponent<platform::Text>() : nullptr;
        if (!t) return *err = "expect-text " + a[0] + ": no active object with a text", false;
        // An exact comparison: case, spaces and line breaks count, and a part of the text is not
        // enough.
        if (t->text != want)
          return *err = "expect-text " + a[0] + ": shows \"" + t->text + "\", not \"" + want + "\"",
                 false;
        return true;
      });
}

}  // namespace reversi::app
