// Screenshots of the drawn frame at the output's own resolution. A request
// made during a frame is carried out by the backend once that frame has been
// drawn (before it is presented), whatever is on the screen then.
#pragma once

#include <SDL.h>

#include <functional>
#include <string>

namespace platform {

class FrameCapture {
 public:
  // Told the file and whether it was written.
  using Done = std::function<void(const std::string& path, bool ok)>;
  static void Request(std::string path, Done done);
  static bool Pending();
  // Backends: writes the pending request from the renderer's target.
  static void Serve(SDL_Renderer* renderer);
  // The drawn viewport as a PNG file (parent folders created).
  static bool SavePng(SDL_Renderer* renderer, const std::string& path);
};

}  // namespace platform
