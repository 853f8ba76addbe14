// ResourceManager: keeps the assets a screen's layout lists loaded while the
// screen lives. It has no operations.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "services/singleton.h"

namespace reversi::screens {

class ResourceManager : public services::SingletonComponent<ResourceManager> {
 public:
  std::vector<std::string> materials;
  std::vector<std::string> textures;
  std::vector<std::shared_ptr<platform::AudioClip>> audios;
};

}  // namespace reversi::screens
