// Small builders shared by the stand-in clients' full-screen overlays: every
// piece is drawn in one order band above the game, and the overlay's back
// plate is a touch blocker over the whole canvas.
#pragma once

#include <functional>
#include <string>

#include "platform/engine.h"
#include "platform/render.h"

namespace reversi::online {

// A full-canvas plate of colour `c` that takes every touch beneath the overlay.
platform::GameObject* OverlayPlate(platform::Engine& e, const std::string& name,
                                   platform::GameObject* parent, platform::Color c, int order);
platform::GameObject* OverlayRect(platform::Engine& e, const std::string& name,
                                  platform::GameObject* parent, platform::Vec2 pos,
                                  platform::Vec2 size, platform::Color c, int order,
                                  float radius = 0);
platform::GameObject* OverlayDisc(platform::Engine& e, const std::string& name,
                                  platform::GameObject* parent, platform::Vec2 pos, float diameter,
                                  platform::Color c, int order);
platform::GameObject* OverlayText(
    platform::Engine& e, const std::string& name, platform::GameObject* parent, platform::Vec2 pos,
    const std::string& text, float size, platform::Color c, int order,
    platform::TextStyle::Align align = platform::TextStyle::Align::Center, bool bold = false);
// A rounded button with a caption that calls `onClick` when tapped.
platform::GameObject* OverlayButton(platform::Engine& e, const std::string& name,
                                    platform::GameObject* parent, platform::Vec2 pos,
                                    platform::Vec2 size, const std::string& caption,
                                    float captionSize, platform::Color c, int order,
                                    std::function<void()> onClick);

}  // namespace reversi::online
