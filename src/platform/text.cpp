// fontconfig lookup and SDL2_ttf font cache.
#include "platform/text.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include "platform/log.h"

namespace platform {
namespace {
int g_fontsAlive = 0;
}

std::optional<FontFace> FindFontFace(bool bold, const std::string& family) {
  FcPattern* pat = FcPatternCreate();
  FcPatternAddString(pat, FC_LANG, reinterpret_cast<const FcChar8*>("ja"));
  if (!family.empty())
    FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pat, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  // The configuration's match rules and then the defaults must be applied before FcFontMatch,
  // which expects a completed pattern.
  FcConfigSubstitute(nullptr, pat, FcMatchPattern);
  FcDefaultSubstitute(pat);
  FcResult res;
  FcPattern* match = FcFontMatch(nullptr, pat, &res);
  FcPatternDestroy(pat);
  if (!match) return std::nullopt;
  FontFace f;
  FcChar8* file = nullptr;
  FcChar8* fam = nullptr;
  int index = 0;
  // The strings fetched here belong to the match pattern. Assigning them to std::string members
  // copies them, which has to happen before FcPatternDestroy(match).
  if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch)
    f.file = reinterpret_cast<char*>(file);
  if (FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch) f.index = index;
  if (FcPatternGetString(match, FC_FAMILY, 0, &fam) == FcResultMatch)
    f.family = reinterpret_cast<char*>(fam);
  FcLangSet* langs = nullptr;
  if (FcPatternGetLangSet(match, FC_LANG, 0, &langs) == FcResultMatch)
    f.japanese = FcLangSetHasLang(langs, reinterpret_cast<const FcChar8*>("ja")) == FcLangEqual;
  FcPatternDestroy(match);
  // A match without a file cannot be opened, so it counts as no match at all.
  if (f.file.empty()) return std::nullopt;
  return f;
}

Fonts::Fonts() {
  // Counted before the early returns, because the destructor runs and counts down even for an
  // object whose ok_ stayed false.
  ++g_fontsAlive;
  if (TTF_Init() != 0) {
    Log::Error(std::string("SDL_ttf: ") + TTF_GetError());
    return;
  }
  auto r = FindFontFace(false);
  auto b = FindFontFace(true);
  if (!r) {
    Log::Error("no font found through fontconfig: text is not drawn");
    return;
  }
  regular_ = *r;
  // Only the regular face is required; when no bold one is found, both weights use the regular
  // file.
  bold_ = b ? *b : *r;
  if (!regular_.japanese)
    Log::Warning("no Japanese font: install fonts-noto-cjk (found " + regular_.family + ")");
  if (regular_.family != "Noto Sans CJK JP")
    Log::Warning("font family Noto Sans CJK JP not installed; using " + regular_.family);
  ok_ = true;
}

Fonts::~Fonts() {
  for (auto& [k, f] : open_) TTF_CloseFont(f);
  open_.clear();
  TTF_Quit();
  if (--g_fontsAlive == 0) FcFini();
}

// Opens each size and weight once and keeps it in open_. The returned pointer stays owned by this
// object and is valid until its destruction, so callers must not close it.
TTF_Font* Fonts::Get(int pixelSize, bool bold) {
  if (!ok_) return nullptr;
  // Clamped before the key is built, so requests for 1, 2 or 3 pixels share the entry for 4.
  if (pixelSize < 4) pixelSize = 4;
  auto key = std::make_pair(pixelSize, bold);
  if (auto it = open_.find(key); it != open_.end()) return it->second;
  const FontFace& f = face(bold);
  TTF_Font* font = TTF_OpenFontIndex(f.file.c_str(), pixelSize, f.index);
  if (!font) {
    Log::Error("cannot open font " + f.file + ": " + TTF_GetError());
    // One failed open turns the whole object off: later calls return nullptr at the top, even for
    // cached sizes, and the error is logged once instead of at every draw.
    ok_ = false;
    return nullptr;
  }
  open_[key] = font;
  return font;
}

}  // namespace platform
