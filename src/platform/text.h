// Fonts: the Japanese-capable face found through fontconfig (family "Noto
// Sans CJK JP" from fonts-noto-cjk, with its face index), opened with
// SDL2_ttf per pixel size. One Fonts object per renderer; it closes its
// fonts before TTF_Quit and releases fontconfig's cache when the last one ends.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

struct _TTF_Font;
typedef struct _TTF_Font TTF_Font;

namespace platform {

struct FontFace {
  std::string file;
  int index = 0;
  std::string family;
  bool japanese = false;  // the face covers Japanese (fontconfig's lang set says so)
};

// The fontconfig match for Japanese text in the preferred family.
std::optional<FontFace> FindFontFace(bool bold, const std::string& family = "Noto Sans CJK JP");

class Fonts {
 public:
  Fonts();
  ~Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;
  bool ok() const { return ok_; }
  const FontFace& face(bool bold) const { return bold ? bold_ : regular_; }
  TTF_Font* Get(int pixelSize, bool bold);

 private:
  bool ok_ = false;
  FontFace regular_, bold_;
  std::map<std::pair<int, bool>, TTF_Font*> open_;
};

}  // namespace platform
