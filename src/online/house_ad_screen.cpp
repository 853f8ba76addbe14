// The house advertisement, built from its layout (assets/layouts/house_ad.json):
// a badge, the game's name, a small board in play, two lines about the game
// and a play button; both buttons close it.
#include "online/house_ad_screen.h"

#include "layout/layout.h"

namespace reversi::online {

platform::GameObject* BuildHouseAdScreen(platform::Engine& e, platform::GameObject* parent,
                                         bool japanese, std::function<void()> onClose) {
  layout::BuildOptions options;
  options.parent = parent;
  options.japanese = japanese;
  options.handlers["Close"] = [onClose = std::move(onClose)](platform::GameObject&) { onClose(); };
  return layout::Build(e, "house_ad.json", options).Root();
}

}  // namespace reversi::online
