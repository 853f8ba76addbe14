// What components draw. Each rendered frame every active, enabled component's
// Draw(DrawContext&) is called in hierarchy order (persistent scene first,
// then the loaded scenes in load order). World triangles are projected by the
// main camera and drawn back to front within each `order` (lower orders
// first); the 2D layer is drawn after the world, in `order` and then
// submission order, through the canvas camera.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"
#include "platform/object.h"

namespace platform {

class Camera;

struct Mesh {
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;
  std::vector<Color> colors;
  std::vector<int> indices;  // triangles, outward faces wound so that Cross(b-a, c-a) points out

  // Appends a triangle, wound to face `outward`.
  void AddTriangle(Vec3 a, Vec3 b, Vec3 c, Vec3 outward, Color col, Vec3 na, Vec3 nb, Vec3 nc);
  void AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 outward, Color col);  // a-b-c-d around
  static std::shared_ptr<Mesh> Box(Vec3 size, Color c);
  // Upright cylinder centred on the origin (axis y), smooth sides.
  static std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments, Color top,
                                        Color bottom, Color side);
  static std::shared_ptr<Mesh> Quad(Vec2 size, Color c);  // x-z plane, facing +y
  static std::shared_ptr<Mesh> Ring(float inner, float outer, int segments,
                                    Color c);  // x-z, facing +y
};

struct TextStyle {
  enum class Align { Left, Center, Right };
  float size = 28;  // 2D layer units (pixels on a 540x960 screen)
  bool bold = false;
  Align align = Align::Center;
};

class DrawContext {
 public:
  virtual ~DrawContext() = default;
  // ---- world, through the main camera (nothing without one) ----
  virtual const Camera* worldCamera() const = 0;
  virtual void WorldMesh(const Mat4& m, const Mesh& mesh, Color tint, int order, bool cullBack,
                         bool lit) = 0;
  // A round, camera-facing spot; soft fades its edge to transparent.
  virtual void WorldSpot(Vec3 centre, float diameter, Color c, int order, bool soft) = 0;
  // ---- 2D layer (units of the canvas, y up) ----
  virtual void Triangles2D(const Mat4& m, const Vec2* pts, const Color* cols, size_t n,
                           int order) = 0;
  // A solid rectangle without rounded corners (renderers may fill it directly).
  virtual void FillRect2D(const Mat4& m, Vec2 centre, Vec2 size, Color c, int order);
  void Rect2D(const Mat4& m, Vec2 centre, Vec2 size, Color c, int order, float radius = 0);
  void Ellipse2D(const Mat4& m, Vec2 centre, Vec2 radii, Color c, int order);
  void Polygon2D(const Mat4& m, const std::vector<Vec2>& pts, Color c, int order);  // convex
  // Text centred vertically on `at`; horizontally by the style's alignment.
  virtual void Text2D(const Mat4& m, Vec2 at, std::string_view text, const TextStyle& style,
                      Color c, int order) = 0;
  // An image file of the assets folder, centred on `centre`.
  virtual void Image2D(const Mat4& m, Vec2 centre, Vec2 size, const std::string& image, Color c,
                       int order) = 0;
  // Size of a text in canvas units (0 without fonts).
  virtual Vec2 MeasureText(std::string_view text, const TextStyle& style) = 0;
};

class MeshRenderer : public Component {
 public:
  MeshRenderer() = default;
  explicit MeshRenderer(std::shared_ptr<const Mesh> m, Color c = {})
      : mesh(std::move(m)), color(c) {}
  std::shared_ptr<const Mesh> mesh;
  Color color{1, 1, 1, 1};
  int order = 0;
  bool cullBackFaces = true;
  bool lit = true;
  void Draw(DrawContext& dc) override;
};

}  // namespace platform
