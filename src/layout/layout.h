// The layout loader: builds a scene's objects from its data file under
// assets/layouts/ (format in docs/engine.md, "Layouts"). The screen's C++
// keeps the behaviour: it names the handlers its buttons call and finds the
// built objects by name to wire its managers.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "layout/theme.h"
#include "platform/engine.h"
#include "services/texts.h"

namespace reversi::layout {

using ObjectList = std::vector<platform::Handle<platform::GameObject>>;

// A button's handler, called with the button's object.
using Handler = std::function<void(platform::GameObject& button)>;
using Handlers = std::map<std::string, Handler, std::less<>>;

struct BuildOptions {
  Handlers handlers;
  bool japanese = true;                    // the language of single-language texts
  platform::GameObject* parent = nullptr;  // the top objects' parent (null: roots of the scene)
};

// What a build made. Every fault of the file (a handler, picture, text key
// or theme name that does not exist, a malformed value) is logged with the
// file and the object's name, and kept in `errors`.
class Built {
 public:
  std::vector<platform::GameObject*> top;  // the file's top objects
  ObjectList jpObjects;                    // the Japanese half of each language pair
  ObjectList enObjects;                    // the English half
  std::vector<std::string> errors;

  bool ok() const { return errors.empty(); }
  // The first top object (the dialog's root); null and an error when nothing was built.
  platform::GameObject* Root();
  // The first built object of that name (null and an error when none).
  platform::GameObject* Find(std::string_view name);
  template <class T>
  T* Get(std::string_view name) {
    platform::GameObject* o = Find(name);
    return o ? o->GetComponent<T>() : nullptr;
  }
  void Add(const std::string& name, platform::GameObject* o) { named_.emplace_back(name, o); }
  // Both languages of the text key the first object of that name shows (for
  // a manager that switches them itself).
  const services::Wording& TextOf(std::string_view name);
  void SetKey(const std::string& name, const std::string& key) { keys_.emplace(name, key); }
  void Error(const std::string& line);
  // A value of the file's own "values" (else the theme's) that the screen's
  // behaviour uses: the geometry and colours of rows it builds at run time.
  float Number(std::string_view name);
  platform::Color Colour(std::string_view name);

  std::string file;
  Theme values;  // the file's "values": colours, numbers and styles of its own

 private:
  std::vector<std::pair<std::string, platform::GameObject*>> named_;
  std::map<std::string, std::string, std::less<>> keys_;
};

// Builds assets/layouts/<file> into the scene being built.
Built Build(platform::Engine& e, const std::string& file, const BuildOptions& options = {});
// The same from JSON text; `file` names it in the errors.
Built BuildText(platform::Engine& e, const std::string& file, const std::string& json,
                const BuildOptions& options = {});

// Every text key that a layout's objects name ("text" fields), for the check
// that the text table holds them all.
std::vector<std::string> TextKeysOf(const std::string& json);

}  // namespace reversi::layout
