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
// Clamped before scaling, so that a channel above 1, which lighting can produce, stops at 255
// instead of wrapping in Uint8.
SDL_Color ToSdl(Color c) {
  auto b = [](float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255)); };
  return {b(c.r), b(c.g), b(c.b), b(c.a)};
}
// The direction the light travels, hence the minus sign where it meets a normal.
const Vec3 kLight = Vec3{-0.35f, -1.0f, 0.45f}.Normalized();  // from above, front left
}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* r) : r_(r), fonts_(std::make_unique<Fonts>()) {
  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
}

SdlRenderer::~SdlRenderer() {
  // TextTexture stores an entry only once its texture exists, while a failed image is kept with a
  // null one.
  for (auto& [k, t] : texts_) SDL_DestroyTexture(t.tex);
  for (auto& [k, t] : images_)
    if (t.tex) SDL_DestroyTexture(t.tex);
  texts_.clear();
  images_.clear();
  fonts_.reset();
}

// Works in two phases: the components' Draw calls only collect into tris_, verts2_ and items_,
// then the world is sorted and drawn and Flush puts the 2D layer over it. The camera and canvas
// values must be set before collecting, because the drawing methods convert to screen pixels at
// once.
void SdlRenderer::Render(Engine& e) {
  ++frame_;
  stats_ = {};
  assetsDir_ = e.settings().assetsDir;
  int w = 0, h = 0;
  SDL_RenderGetLogicalSize(r_, &w, &h);
  // Without a logical size SDL reports 0 by 0, and the real output size is used.
  if (w == 0 || h == 0) SDL_GetRendererOutputSize(r_, &w, &h);
  screen_ = {static_cast<float>(w), static_cast<float>(h)};
  e.SetScreenSize(screen_);
  camera_ = Camera::Main();
  if (camera_) {
    const GameObject& co = camera_->object();
    camPos_ = co.position();
    camFwd_ = co.forward();
    // Unit scale keeps the camera object's own scale out of the view, so depths stay in world
    // units.
    view_ = Mat4::TRS(camPos_, co.rotation(), {1, 1, 1}).Inverse();
    ortho_ = camera_->orthographic;
    focal_ = ortho_ ? camera_->PixelsPerUnit(0) : camera_->PixelsPerUnit(1);
    near_ = camera_->nearClip;
  }
  canvasScale_ = CanvasPixelsPerUnit();
  canvasCentre_ = ScreenToCanvas({screen_.x / 2, screen_.y / 2});
  Color bg = camera_ ? camera_->background : Color::Rgb(0x1b2a22);
  SDL_Color b = ToSdl(bg);
  SDL_SetRenderDrawColor(r_, b.r, b.g, b.b, 255);
  SDL_RenderClear(r_);
  tris_.clear();
  verts2_.clear();
  items_.clear();
  e.ForEachObject([&](GameObject& o) {
    // Each 2D item submitted by this object's components is stamped with this layer.
    layer_ = e.StackLayer(o);
    for (auto& c : o.components())
      if (c->enabled && c->IsAlive()) c->Draw(*this);
  });
  // World: by order, then back to front.
  std::stable_sort(tris_.begin(), tris_.end(), [](const Tri3& a, const Tri3& b) {
    // Greater depth is farther away and comes first. The sort is stable, so equal depths, such as
    // the wedges of one spot, keep their submission order.
    return a.order != b.order ? a.order < b.order : a.depth > b.depth;
  });
  // Runs of opaque triangles are drawn without blending (much cheaper in
  // the software renderer); translucent runs blended, keeping the order.
  std::vector<SDL_Vertex> wv;
  wv.reserve(tris_.size() * 3);
  bool runOpaque = true;
  auto flushRun = [&] {
    if (wv.empty()) return;
    SDL_SetRenderDrawBlendMode(r_, runOpaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(r_, nullptr, wv.data(), static_cast<int>(wv.size()), nullptr, 0);
    ++stats_.geometryCalls;
    wv.clear();
  };
  for (auto& t : tris_) {
    bool opaque = t.v[0].color.a == 255 && t.v[1].color.a == 255 && t.v[2].color.a == 255;
    if (opaque != runOpaque) {
      // Must run before runOpaque changes, since flushRun takes the blend mode from it.
      flushRun();
      runOpaque = opaque;
    }
    for (auto& v : t.v) wv.push_back(v);
  }
  flushRun();
  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
  stats_.worldTriangles = tris_.size();
  Flush();
  // Unused text textures are dropped after two seconds of frames.
  for (auto it = texts_.begin(); it != texts_.end();) {
    // Runs after Flush because items_ holds raw texture pointers into this cache.
    if (frame_ - it->second.lastUsed > 120) {
      SDL_DestroyTexture(it->second.tex);
      it = texts_.erase(it);
    } else {
      ++it;
    }
  }
}

// Sorts by stack layer, then order, then submission, so an item of layer 1 and order 0 covers one
// of layer 0 and order 50. Neighbours with the same texture and opacity share one draw call. Only
// items_ is reordered; verts2_ stays as it was, which keeps each item's first index valid.
void SdlRenderer::Flush() {
  std::stable_sort(items_.begin(), items_.end(), [](const Item2& a, const Item2& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    return a.order != b.order ? a.order < b.order : a.seq < b.seq;
  });
  std::vector<SDL_Vertex> batch;
  SDL_Texture* cur = nullptr;
  bool curOpaque = false;
  auto emit = [&] {
    if (batch.empty()) return;
    SDL_SetRenderDrawBlendMode(r_, curOpaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(r_, cur, batch.data(), static_cast<int>(batch.size()), nullptr, 0);
    ++stats_.geometryCalls;
    batch.clear();
  };
  for (auto& it : items_) {
    if (it.rect) {
      // What is pending goes out first, so that the rectangle lands on top of it.
      emit();
      const SDL_Vertex& a = verts2_[it.first];
      const SDL_Vertex& b = verts2_[it.first + 1];
      // The corners are top left and bottom right in screen pixels, where y grows downwards, so a
      // positive size gives a positive width and height.
      SDL_FRect fr{a.position.x, a.position.y, b.position.x - a.position.x,
                   b.position.y - a.position.y};
      SDL_SetRenderDrawBlendMode(r_, a.color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      SDL_SetRenderDrawColor(r_, a.color.r, a.color.g, a.color.b, a.color.a);
      SDL_RenderFillRectF(r_, &fr);
      ++stats_.geometryCalls;
      stats_.layerTriangles += 2;
      continue;
    }
    // Textured items are blended whatever their vertex colours, as the texture itself can have
    // transparent pixels.
    bool opaque = !it.tex;
    for (size_t i = it.first; opaque && i < it.first + it.count; ++i)
      opaque = verts2_[i].color.a == 255;
    if (it.tex != cur || opaque != curOpaque) {
      emit();
      cur = it.tex;
      curOpaque = opaque;
    }
    batch.insert(batch.end(), verts2_.begin() + static_cast<long>(it.first),
                 verts2_.begin() + static_cast<long>(it.first + it.count));
    stats_.layerTriangles += it.count / 3;
  }
  emit();
  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
}

Vec3 SdlRenderer::Project(Vec3 v) const {
  // With focal_ 800, a point at x 1 and depth 4 lands 200 pixels right of the centre. The lower
  // bound on z avoids dividing by zero.
  float k = ortho_ ? focal_ : focal_ / std::fmax(v.z, 1e-6f);
  return {screen_.x / 2 + v.x * k, screen_.y / 2 - v.y * k, v.z};
}

void SdlRenderer::WorldMesh(const Mat4& m, const Mesh& mesh, Color tint, int order, bool cullBack,
                            bool lit) {
  if (!camera_) return;
  // Culling and depth use view space, while the normals below use m alone because the light is
  // fixed in the world.
  const Mat4 mv = view_ * m;
  size_t n = mesh.indices.size() / 3;
  for (size_t t = 0; t < n; ++t) {
    int i0 = mesh.indices[t * 3], i1 = mesh.indices[t * 3 + 1], i2 = mesh.indices[t * 3 + 2];
    Vec3 v[3] = {mv.MulPoint(mesh.positions[i0]), mv.MulPoint(mesh.positions[i1]),
                 mv.MulPoint(mesh.positions[i2])};
    // Triangles are not cut at the near plane: one corner before it drops the whole triangle.
    if (v[0].z < near_ || v[1].z < near_ || v[2].z < near_) continue;
    if (cullBack) {
      Vec3 fn = Cross(v[1] - v[0], v[2] - v[0]);
      // The eye is the origin of view space, looking along +z. In perspective the way to it
      // depends on the triangle; in orthographic it is the same for all. Edge-on triangles give 0
      // and are dropped too.
      Vec3 toEye = ortho_ ? Vec3{0, 0, -1} : -v[0];
      if (Dot(fn, toEye) <= 0) continue;
    }
    Tri3 tri;
    tri.order = order;
    // There is no depth buffer, so one mean depth places the whole triangle: corners at 2, 3 and 4
    // sort at 3.
    tri.depth = (v[0].z + v[1].z + v[2].z) / 3;
    int idx[3] = {i0, i1, i2};
    for (int k = 0; k < 3; ++k) {
      Color c = mesh.colors[idx[k]] * tint;
      if (lit) {
        Vec3 nw = m.MulVector(mesh.normals[idx[k]]).Normalized();
        // The factor runs from 0.5 for faces turned away to 1.1 for those facing the light; a
        // normal straight up gets about 1.02.
        c = c.Scaled(0.5f + 0.6f * std::fmax(0.0f, Dot(nw, -kLight)));
      }
      Vec3 s = Project(v[k]);
      tri.v[k].position = {s.x, s.y};
      tri.v[k].color = ToSdl(c);
      tri.v[k].tex_coord = {0, 0};
    }
    tris_.push_back(tri);
  }
}

// Builds a fan of wedges directly in screen pixels, which is why the spot faces the camera without
// any rotation.
void SdlRenderer::WorldSpot(Vec3 centre, float diameter, Color c, int order, bool soft) {
  if (!camera_) return;
  Vec3 s = Project(view_.MulPoint(centre));
  // Project passes the view depth through as z, and this test comes before the division by it.
  if (s.z < near_) return;
  float r = diameter / 2 * (ortho_ ? focal_ : focal_ / s.z);
  if (r < 0.3f) return;
  // Small spots make do with fewer wedges, since their corners hardly show.
  const int segs = r < 6 ? 8 : 14;
  // Colours are interpolated across each wedge, so zero alpha at the rim alone gives the soft
  // edge.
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

// Canvas y points up and screen y down, hence the minus. On a 540x960 screen with scale 1 and
// centre (0, 0), the point (100, 50) lands at (370, 430).
SDL_Vertex SdlRenderer::ToScreen2D(const Mat4& m, Vec2 p, Color c, Vec2 uv) const {
  Vec3 w = m.MulPoint({p.x, p.y, 0});
  float sx = screen_.x / 2 + (w.x - canvasCentre_.x) * canvasScale_;
  float sy = screen_.y / 2 - (w.y - canvasCentre_.y) * canvasScale_;
  return {{sx, sy}, ToSdl(c), {uv.x, uv.y}};
}

void SdlRenderer::Triangles2D(const Mat4& m, const Vec2* pts, const Color* cols, size_t n,
                              int order) {
  size_t first = verts2_.size();
  for (size_t i = 0; i < n; ++i) verts2_.push_back(ToScreen2D(m, pts[i], cols[i]));
  // n counts points, three to a triangle. The item count before the push serves as the submission
  // number that Flush sorts by.
  items_.push_back({order, items_.size(), nullptr, first, n, false, layer_});
}

void SdlRenderer::FillRect2D(const Mat4& m, Vec2 c, Vec2 s, Color col, int order) {
  // Axis-aligned (no rotation, positive scale): a rectangle fill.
  if (std::fabs(m.m[1]) > 1e-6f || std::fabs(m.m[4]) > 1e-6f || m.m[0] <= 0 || m.m[5] <= 0) {
    // An SDL_FRect cannot be turned, and a negative scale would swap its corners, so the base
    // class draws these.
    DrawContext::FillRect2D(m, c, s, col, order);
    return;
  }
  size_t first = verts2_.size();
  // Two opposite corners are enough here; the rect flag tells Flush not to read them as triangle
  // vertices.
  verts2_.push_back(ToScreen2D(m, {c.x - s.x / 2, c.y + s.y / 2}, col));
  verts2_.push_back(ToScreen2D(m, {c.x + s.x / 2, c.y - s.y / 2}, col));
  items_.push_back({order, items_.size(), nullptr, first, 2, true, layer_});
}

const SdlRenderer::CachedText* SdlRenderer::TextTexture(std::string_view text, int px, bool bold) {
  // Pixel size and weight are part of the key: a bold "OK" at 28 pixels is stored as "28b|OK".
  std::string key = std::to_string(px) + (bold ? "b|" : "r|");
  key.append(text);
  auto it = texts_.find(key);
  if (it != texts_.end()) {
    it->second.lastUsed = frame_;
    return &it->second;
  }
  TTF_Font* f = fonts_->Get(px, bold);
  if (!f) return nullptr;
  // SDL_ttf needs a terminated string, which a string_view does not promise.
  std::string s(text);
  // Rendered in white, so the vertex colour tints it and one texture serves every colour.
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
  // Pointers to unordered_map elements survive later insertions, so the result holds until the
  // entry is dropped at the end of Render.
  return &(texts_[key] = ct);
}

// Measures by rendering into the text cache, so drawing the same text at the same pixel size
// reuses the texture. No object scale enters here, only the canvas scale of the latest Render.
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
  // The length of the transformed x axis stands for the scale in both directions.
  float scale = sx.Length();
  int px = std::max(4, static_cast<int>(std::lround(style.size * canvasScale_ * scale)));
  const CachedText* t = TextTexture(text, px, style.bold);
  if (!t) return;
  ++stats_.texts;
  float k = canvasScale_ * scale;
  // Back from texture pixels to the object's local units: at canvas scale 1.5 and object scale 2,
  // size 28 renders at 84 pixels, and a texture 168 wide spans 56 units.
  float w = t->w / k, h = t->h / k;
  float x0 = style.align == TextStyle::Align::Left    ? at.x
             : style.align == TextStyle::Align::Right ? at.x - w
                                                      : at.x - w / 2;
  float y0 = at.y - h / 2;
  size_t first = verts2_.size();
  // Texture v runs downwards, so the upper edge, y0 + h, takes v 0.
  SDL_Vertex a = ToScreen2D(m, {x0, y0 + h}, c, {0, 0});
  SDL_Vertex b = ToScreen2D(m, {x0 + w, y0 + h}, c, {1, 0});
  SDL_Vertex cc = ToScreen2D(m, {x0 + w, y0}, c, {1, 1});
  SDL_Vertex d = ToScreen2D(m, {x0, y0}, c, {0, 1});
  // Two triangles sharing the diagonal from a to cc.
  verts2_.insert(verts2_.end(), {a, b, cc, a, cc, d});
  items_.push_back({order, items_.size(), t->tex, first, 6, false, layer_});
}

// Loads each image once and keeps the result, even a failure, so a missing file is logged once and
// not retried every frame.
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
  // Without a positive size the image takes its own, one canvas unit per image pixel.
  if (size.x <= 0 || size.y <= 0) size = {static_cast<float>(w), static_cast<float>(h)};
  float hx = size.x / 2, hy = size.y / 2;
  size_t first = verts2_.size();
  SDL_Vertex a = ToScreen2D(m, {c.x - hx, c.y + hy}, col, {0, 0});
  SDL_Vertex b = ToScreen2D(m, {c.x + hx, c.y + hy}, col, {1, 0});
  SDL_Vertex cc = ToScreen2D(m, {c.x + hx, c.y - hy}, col, {1, 1});
  SDL_Vertex d = ToScreen2D(m, {c.x - hx, c.y - hy}, col, {0, 1});
  verts2_.insert(verts2_.end(), {a, b, cc, a, cc, d});
  items_.push_back({order, items_.size(), tex, first, 6, false, layer_});
}

}  // namespace platform
