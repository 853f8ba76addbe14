// Draws the engine's objects through an SDL_Renderer with SDL_RenderGeometry:
// the world through the main camera (back to front), then the 2D layer,
// text as cached textures. The same code serves the window (OpenGL renderer)
// and the headless backend (software renderer on a surface).
#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render.h"
#include "platform/text.h"

namespace platform {

class Engine;

struct RenderStats {
  size_t worldTriangles = 0;
  size_t layerTriangles = 0;
  size_t texts = 0;
  size_t geometryCalls = 0;
};

class SdlRenderer final : public DrawContext {
 public:
  explicit SdlRenderer(SDL_Renderer* r);
  ~SdlRenderer() override;  // frees textures and fonts; call before SDL_DestroyRenderer
  void Render(Engine& e);   // clears and draws one frame (no present)
  const RenderStats& stats() const { return stats_; }
  Fonts& fonts() { return *fonts_; }

  const Camera* worldCamera() const override { return camera_; }
  void WorldMesh(const Mat4& m, const Mesh& mesh, Color tint, int order, bool cullBack,
                 bool lit) override;
  void WorldSpot(Vec3 centre, float diameter, Color c, int order, bool soft) override;
  void Triangles2D(const Mat4& m, const Vec2* pts, const Color* cols, size_t n, int order) override;
  void FillRect2D(const Mat4& m, Vec2 centre, Vec2 size, Color c, int order) override;
  void Text2D(const Mat4& m, Vec2 at, std::string_view text, const TextStyle& style, Color c,
              int order) override;
  void Image2D(const Mat4& m, Vec2 centre, Vec2 size, const std::string& image, Color c,
               int order) override;
  Vec2 MeasureText(std::string_view text, const TextStyle& style) override;

 private:
  struct Tri3 {
    int order;
    float depth;
    SDL_Vertex v[3];
  };
  struct Item2 {
    int order;
    size_t seq;
    SDL_Texture* tex;
    size_t first, count;  // in verts2_
    bool rect = false;    // a filled rectangle: verts2_[first] and [first + 1] are its corners
    int layer = 0;        // in the screen stack (Engine::StackLayer)
  };
  struct CachedText {
    SDL_Texture* tex = nullptr;
    int w = 0, h = 0;
    int64_t lastUsed = 0;
  };
  const CachedText* TextTexture(std::string_view text, int pixelSize, bool bold);
  SDL_Texture* ImageTexture(const std::string& name, int* w, int* h);
  SDL_Vertex ToScreen2D(const Mat4& m, Vec2 p, Color c, Vec2 uv = {}) const;
  Vec3 Project(Vec3 view) const;  // view space -> screen pixels, z = depth
  void Flush();

  SDL_Renderer* r_;
  std::unique_ptr<Fonts> fonts_;
  const Camera* camera_ = nullptr;
  Vec3 camPos_{}, camFwd_{};
  std::vector<Tri3> tris_;
  std::vector<SDL_Vertex> verts2_;
  std::vector<Item2> items_;
  int layer_ = 0;  // of the object drawing now
  std::unordered_map<std::string, CachedText> texts_;
  struct Img {
    SDL_Texture* tex;
    int w, h;
  };
  std::unordered_map<std::string, Img> images_;
  std::string assetsDir_;
  int64_t frame_ = 0;
  float canvasScale_ = 1;
  Vec2 canvasCentre_{};
  // The main camera's view, fixed for the frame.
  Mat4 view_;
  bool ortho_ = false;
  float focal_ = 1;  // pixels per unit at depth 1 (perspective) or everywhere (orthographic)
  float near_ = 0.1f;
  Vec2 screen_{};
  RenderStats stats_;
};

}  // namespace platform
