// SDL_RenderGeometry drawing of world and 2D layer.
#include "platform/renderer.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace platform {
namespace {
SDL_Color ToSdl(Color c) {
  auto b = [](float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255)); };
  return {b(c.r), b(c.g), b(c.b), b(c.a)};
}
const Vec3 kLight = Vec3{-0.35f, -1.0f, 0.45f}.Normalized();  // from above, front left
}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* r) : r_(r), fonts_(std::make_unique<Fonts>()) {
  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
}

SdlRenderer::~SdlRenderer() {
  for (auto& [k, t] : texts_) SDL_DestroyTexture(t.tex);
  for (auto& [k, t] : images_)
    if (t.tex) SDL_DestroyTexture(t.tex);
  texts_.clear();
  images_.clear();
  fonts_.reset();
}

void SdlRenderer::Render(Engine& e) {
  ++frame_;
  stats_ = {};
  assetsDir_ = e.settings().assetsDir;
  int w = 0, h = 0;
  SDL_RenderGetLogicalSize(r_, &w, &h);
  if (w == 0 || h == 0) SDL_GetRendererOutputSize(r_, &w, &h);
  screen_ = {static_cast<float>(w), static_cast<float>(h)};
  e.SetScreenSize(screen_);
  camera_ = Camera::Main();
  if (camera_) {
    camPos_ = camera_->object().position();
    camFwd_ = camera_->object().forward();
  }
  canvasScale_ = CanvasPixelsPerUnit();
  Color bg = camera_ ? camera_->background : Color::Rgb(0x1b2a22);
  SDL_Color b = ToSdl(bg);
  SDL_SetRenderDrawColor(r_, b.r, b.g, b.b, 255);
  SDL_RenderClear(r_);
  tris_.clear();
  verts2_.clear();
  items_.clear();
  e.ForEachObject([&](GameObject& o) {
    for (auto& c : o.components())
      if (c->enabled && c->IsAlive()) c->Draw(*this);
  });
  // World: by order, then back to front.
  std::stable_sort(tris_.begin(), tris_.end(), [](const Tri3& a, const Tri3& b) {
    return a.order != b.order ? a.order < b.order : a.depth > b.depth;
  });
  std::vector<SDL_Vertex> wv;
  wv.reserve(tris_.size() * 3);
  for (auto& t : tris_)
    for (auto& v : t.v) wv.push_back(v);
  if (!wv.empty()) {
    SDL_RenderGeometry(r_, nullptr, wv.data(), static_cast<int>(wv.size()), nullptr, 0);
    ++stats_.geometryCalls;
  }
  stats_.worldTriangles = tris_.size();
  Flush();
  // Unused text textures are dropped after two seconds of frames.
  for (auto it = texts_.begin(); it != texts_.end();) {
    if (frame_ - it->second.lastUsed > 120) {
      SDL_DestroyTexture(it->second.tex);
      it = texts_.erase(it);
    } else {
      ++it;
    }
  }
}

void SdlRenderer::Flush() {
  std::stable_sort(items_.begin(), items_.end(), [](const Item2& a, const Item2& b) {
    return a.order != b.order ? a.order < b.order : a.seq < b.seq;
  });
  std::vector<SDL_Vertex> batch;
  SDL_Texture* cur = nullptr;
  auto emit = [&] {
    if (batch.empty()) return;
    SDL_RenderGeometry(r_, cur, batch.data(), static_cast<int>(batch.size()), nullptr, 0);
    ++stats_.geometryCalls;
    batch.clear();
  };
  for (auto& it : items_) {
    if (it.tex != cur) {
      emit();
      cur = it.tex;
    }
    batch.insert(batch.end(), verts2_.begin() + static_cast<long>(it.first),
                 verts2_.begin() + static_cast<long>(it.first + it.count));
    stats_.layerTriangles += it.count / 3;
  }
  emit();
}

void SdlRenderer::WorldMesh(const Mat4& m, const Mesh& mesh, Color tint, int order, bool cullBack,
                            bool lit) {
  if (!camera_) return;
  size_t n = mesh.indices.size() / 3;
  for (size_t t = 0; t < n; ++t) {
    Vec3 p[3];
    Color col[3];
    for (int k = 0; k < 3; ++k) {
      int i = mesh.indices[t * 3 + k];
      p[k] = m.MulPoint(mesh.positions[i]);
      Color c = mesh.colors[i] * tint;
      if (lit) {
        Vec3 nw = m.MulVector(mesh.normals[i]).Normalized();
        float d = std::fmax(0.0f, Dot(nw, -kLight));
        c = c.Scaled(0.5f + 0.6f * d);
      }
      col[k] = c;
    }
    Vec3 fn = Cross(p[1] - p[0], p[2] - p[0]);
    if (cullBack) {
      Vec3 view = camera_->orthographic ? -camFwd_ : camPos_ - p[0];
      if (Dot(fn, view) <= 0) continue;
    }
    Tri3 tri;
    tri.order = order;
    float depth = 0;
    bool clipped = false;
    for (int k = 0; k < 3; ++k) {
      Vec3 s = camera_->WorldToScreenPoint(p[k]);
      if (s.z < camera_->nearClip) clipped = true;
      depth += s.z;
      tri.v[k].position = {s.x, s.y};
      tri.v[k].color = ToSdl(col[k]);
      tri.v[k].tex_coord = {0, 0};
    }
    if (clipped) continue;
    tri.depth = depth / 3;
    tris_.push_back(tri);
  }
}

void SdlRenderer::WorldSpot(Vec3 centre, float diameter, Color c, int order, bool soft) {
  if (!camera_) return;
  Vec3 s = camera_->WorldToScreenPoint(centre);
  if (s.z < camera_->nearClip) return;
  float r = diameter / 2 * camera_->PixelsPerUnit(s.z);
  if (r < 0.3f) return;
  const int segs = r < 6 ? 8 : 14;
  SDL_Color inner = ToSdl(c), outer = ToSdl(soft ? c.WithAlpha(0) : c);
  for (int i = 0; i < segs; ++i) {
    float a0 = 2 * kPi * i / segs, a1 = 2 * kPi * (i + 1) / segs;
    Tri3 t;
    t.order = order;
    t.depth = s.z;
    t.v[0] = {{s.x, s.y}, inner, {0, 0}};
    t.v[1] = {{s.x + r * std::cos(a0), s.y + r * std::sin(a0)}, outer, {0, 0}};
    t.v[2] = {{s.x + r * std::cos(a1), s.y + r * std::sin(a1)}, outer, {0, 0}};
    tris_.push_back(t);
  }
}

SDL_Vertex SdlRenderer::ToScreen2D(const Mat4& m, Vec2 p, Color c, Vec2 uv) const {
  Vec3 w = m.MulPoint({p.x, p.y, 0});
  Vec2 s = CanvasToScreen({w.x, w.y});
  return {{s.x, s.y}, ToSdl(c), {uv.x, uv.y}};
}

void SdlRenderer::Triangles2D(const Mat4& m, const Vec2* pts, const Color* cols, size_t n, int order) {
  size_t first = verts2_.size();
  for (size_t i = 0; i < n; ++i) verts2_.push_back(ToScreen2D(m, pts[i], cols[i]));
  items_.push_back({order, items_.size(), nullptr, first, n});
}

const SdlRenderer::CachedText* SdlRenderer::TextTexture(std::string_view text, int px, bool bold) {
  std::string key = std::to_string(px) + (bold ? "b|" : "r|");
  key.append(text);
  auto it = texts_.find(key);
  if (it != texts_.end()) {
    it->second.lastUsed = frame_;
    return &it->second;
  }
  TTF_Font* f = fonts_->Get(px, bold);
  if (!f) return nullptr;
  std::string s(text);
  SDL_Surface* surf = TTF_RenderUTF8_Blended(f, s.c_str(), SDL_Color{255, 255, 255, 255});
  if (!surf) return nullptr;
  CachedText ct;
  ct.tex = SDL_CreateTextureFromSurface(r_, surf);
  ct.w = surf->w;
  ct.h = surf->h;
  ct.lastUsed = frame_;
  SDL_FreeSurface(surf);
  if (!ct.tex) return nullptr;
  SDL_SetTextureBlendMode(ct.tex, SDL_BLENDMODE_BLEND);
  return &(texts_[key] = ct);
}

Vec2 SdlRenderer::MeasureText(std::string_view text, const TextStyle& style) {
  if (text.empty()) return {};
  int px = std::max(4, static_cast<int>(std::lround(style.size * canvasScale_)));
  const CachedText* t = TextTexture(text, px, style.bold);
  if (!t) return {};
  return {t->w / canvasScale_, t->h / canvasScale_};
}

void SdlRenderer::Text2D(const Mat4& m, Vec2 at, std::string_view text, const TextStyle& style,
                         Color c, int order) {
  if (text.empty() || c.a <= 0) return;
  // Rendered at the pixel size it is shown at, so that it stays sharp.
  Vec3 sx = m.MulVector({1, 0, 0});
  float scale = sx.Length();
  int px = std::max(4, static_cast<int>(std::lround(style.size * canvasScale_ * scale)));
  const CachedText* t = TextTexture(text, px, style.bold);
  if (!t) return;
  ++stats_.texts;
  float k = canvasScale_ * scale;
  float w = t->w / k, h = t->h / k;
  float x0 = style.align == TextStyle::Align::Left     ? at.x
             : style.align == TextStyle::Align::Right ? at.x - w
                                                      : at.x - w / 2;
  float y0 = at.y - h / 2;
  size_t first = verts2_.size();
  SDL_Vertex a = ToScreen2D(m, {x0, y0 + h}, c, {0, 0});
  SDL_Vertex b = ToScreen2D(m, {x0 + w, y0 + h}, c, {1, 0});
  SDL_Vertex cc = ToScreen2D(m, {x0 + w, y0}, c, {1, 1});
  SDL_Vertex d = ToScreen2D(m, {x0, y0}, c, {0, 1});
  verts2_.insert(verts2_.end(), {a, b, cc, a, cc, d});
  items_.push_back({order, items_.size(), t->tex, first, 6});
}

SDL_Texture* SdlRenderer::ImageTexture(const std::string& name, int* w, int* h) {
  auto it = images_.find(name);
  if (it == images_.end()) {
    std::string path = assetsDir_ + "/" + name;
    SDL_Surface* s = IMG_Load(path.c_str());
    Img img{nullptr, 0, 0};
    if (!s) {
      Log::Error("cannot load image " + path + ": " + IMG_GetError());
    } else {
      img = {SDL_CreateTextureFromSurface(r_, s), s->w, s->h};
      SDL_FreeSurface(s);
    }
    it = images_.emplace(name, img).first;
  }
  *w = it->second.w;
  *h = it->second.h;
  return it->second.tex;
}

void SdlRenderer::Image2D(const Mat4& m, Vec2 c, Vec2 size, const std::string& image, Color col,
                          int order) {
  int w, h;
  SDL_Texture* tex = ImageTexture(image, &w, &h);
  if (!tex) return;
  if (size.x <= 0 || size.y <= 0) size = {static_cast<float>(w), static_cast<float>(h)};
  float hx = size.x / 2, hy = size.y / 2;
  size_t first = verts2_.size();
  SDL_Vertex a = ToScreen2D(m, {c.x - hx, c.y + hy}, col, {0, 0});
  SDL_Vertex b = ToScreen2D(m, {c.x + hx, c.y + hy}, col, {1, 0});
  SDL_Vertex cc = ToScreen2D(m, {c.x + hx, c.y - hy}, col, {1, 1});
  SDL_Vertex d = ToScreen2D(m, {c.x - hx, c.y - hy}, col, {0, 1});
  verts2_.insert(verts2_.end(), {a, b, cc, a, cc, d});
  items_.push_back({order, items_.size(), tex, first, 6});
}

}  // namespace platform
