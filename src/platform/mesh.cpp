// Mesh builders and the 2D shape helpers of DrawContext.
#include <cmath>

#include "platform/render.h"

namespace platform {

// Builds 3D meshes from single triangles and 2D shapes from triangle lists. The solid builders go
// through AddTriangle, directly or by way of AddQuad; it compares the winding with an outward
// direction and flips the triangle when they disagree, so callers may give corners in either
// sense. Each triangle gets three vertices of its own, which lets neighbours differ in colour and
// normal. The 2D helpers reduce their shape to an outline for Polygon2D or to two triangles, and
// both end in Triangles2D.
void Mesh::AddTriangle(Vec3 a, Vec3 b, Vec3 c, Vec3 outward, Color col, Vec3 na, Vec3 nb, Vec3 nc) {
  if (Dot(Cross(b - a, c - a), outward) < 0) {
    std::swap(b, c);
    // The normals must follow their corners, or the smooth sides of a cylinder would be lit from
    // swapped directions.
    std::swap(nb, nc);
  }
  int base = static_cast<int>(positions.size());
  for (auto [p, n] : {std::pair{a, na}, std::pair{b, nb}, std::pair{c, nc}}) {
    positions.push_back(p);
    normals.push_back(n);
    colors.push_back(col);
  }
  indices.insert(indices.end(), {base, base + 1, base + 2});
}

// The corners must go round the edge in order, since the quad is split along the diagonal from a
// to c. All of them share one normal, which makes the face look flat.
void Mesh::AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 outward, Color col) {
  Vec3 n = outward.Normalized();
  AddTriangle(a, b, c, outward, col, n, n, n);
  AddTriangle(a, c, d, outward, col, n, n, n);
}

std::shared_ptr<Mesh> Mesh::Box(Vec3 s, Color c) {
  auto m = std::make_shared<Mesh>();
  float x = s.x / 2, y = s.y / 2, z = s.z / 2;
  m->AddQuad({-x, y, -z}, {-x, y, z}, {x, y, z}, {x, y, -z}, {0, 1, 0}, c);
  m->AddQuad({-x, -y, -z}, {x, -y, -z}, {x, -y, z}, {-x, -y, z}, {0, -1, 0}, c);
  m->AddQuad({-x, -y, -z}, {-x, y, -z}, {x, y, -z}, {x, -y, -z}, {0, 0, -1}, c);
  m->AddQuad({-x, -y, z}, {x, -y, z}, {x, y, z}, {-x, y, z}, {0, 0, 1}, c);
  m->AddQuad({-x, -y, -z}, {-x, -y, z}, {-x, y, z}, {-x, y, -z}, {-1, 0, 0}, c);
  m->AddQuad({x, -y, -z}, {x, y, -z}, {x, y, z}, {x, -y, z}, {1, 0, 0}, c);
  return m;
}

std::shared_ptr<Mesh> Mesh::Cylinder(float r, float h, int segs, Color top, Color bottom,
                                     Color side) {
  auto m = std::make_shared<Mesh>();
  float y = h / 2;
  Vec3 up{0, 1, 0}, dn{0, -1, 0};
  auto rim = [&](int i) {
    // The modulo makes rim(segs) the very same point as rim(0), so the side closes without a gap.
    float a = 2 * kPi * static_cast<float>(i % segs) / static_cast<float>(segs);
    return Vec3{std::cos(a) * r, 0, std::sin(a) * r};
  };
  // Caps as zig-zag strips across the disc rather than fans from the centre:
  // the software rasterizer scans each triangle's bounding box, and thin
  // strips have far smaller ones (measured: bench_platform).
  for (int i = 0, j = segs - 1, k = 0; i + 1 < j; ++k) {
    // Alternately moves the low and the high end inwards. With 6 segments the triangles are (0, 5,
    // 1), (1, 5, 4), (1, 4, 2) and (2, 4, 3): always segs - 2 of them, with no centre vertex.
    Vec3 a = rim(i), b = rim(j), c = (k % 2 == 0) ? rim(i + 1) : rim(j - 1);
    m->AddTriangle(a + up * y, b + up * y, c + up * y, up, top, up, up, up);
    m->AddTriangle(a + dn * y, b + dn * y, c + dn * y, dn, bottom, dn, dn, dn);
    if (k % 2 == 0)
      ++i;
    else
      --j;
  }
  for (int i = 0; i < segs; ++i) {
    Vec3 p0 = rim(i), p1 = rim(i + 1);
    Vec3 d0 = p0.Normalized(), d1 = p1.Normalized();
    // The middle direction only decides the winding of both triangles. The normals are the radial
    // directions at each edge, so the light runs smoothly round the side.
    Vec3 mid = (d0 + d1).Normalized();
    m->AddTriangle(p0 + dn * y, p0 + up * y, p1 + up * y, mid, side, d0, d0, d1);
    m->AddTriangle(p0 + dn * y, p1 + up * y, p1 + dn * y, mid, side, d0, d1, d1);
  }
  return m;
}

std::shared_ptr<Mesh> Mesh::Quad(Vec2 s, Color c) {
  auto m = std::make_shared<Mesh>();
  // The quad lies flat in the x-z plane facing up, so the y of the size is its depth along z.
  float x = s.x / 2, z = s.y / 2;
  m->AddQuad({-x, 0, -z}, {-x, 0, z}, {x, 0, z}, {x, 0, -z}, {0, 1, 0}, c);
  return m;
}

std::shared_ptr<Mesh> Mesh::Ring(float inner, float outer, int segs, Color c) {
  auto m = std::make_shared<Mesh>();
  for (int i = 0; i < segs; ++i) {
    float a0 = 2 * kPi * i / segs, a1 = 2 * kPi * (i + 1) / segs;
    Vec3 d0{std::cos(a0), 0, std::sin(a0)}, d1{std::cos(a1), 0, std::sin(a1)};
    // The ring is flat, in the plane y = 0, and faces up; an inner radius of 0 makes a full disc.
    m->AddQuad(d0 * inner, d0 * outer, d1 * outer, d1 * inner, {0, 1, 0}, c);
  }
  return m;
}

void MeshRenderer::Draw(DrawContext& dc) {
  if (mesh) dc.WorldMesh(object().LocalToWorld(), *mesh, color, order, cullBackFaces, lit);
}

void DrawContext::Rect2D(const Mat4& m, Vec2 c, Vec2 s, Color col, int order, float radius) {
  float hx = s.x / 2, hy = s.y / 2;
  // The corner arcs may meet but not overlap: a 100 by 40 rectangle asked for radius 30 gets 20,
  // half its shorter side.
  radius = std::fmin(radius, std::fmin(hx, hy));
  // Corners this small aren't worth an outline; this also catches zero and negative radii.
  if (radius <= 0.5f) {
    FillRect2D(m, c, s, col, order);
    return;
  }
  std::vector<Vec2> outline;
  const int seg = 6;
  Vec2 corners[4] = {{c.x + hx - radius, c.y + hy - radius},
                     {c.x - hx + radius, c.y + hy - radius},
                     {c.x - hx + radius, c.y - hy + radius},
                     {c.x + hx - radius, c.y - hy + radius}};
  // Walks the corners counter-clockwise from the upper right, a quarter turn each. Seven points
  // per corner make 28 in all, and the straight edges come from joining one arc's end to the next
  // one's start.
  for (int k = 0; k < 4; ++k)
    for (int i = 0; i <= seg; ++i) {
      float a = (k * 90.0f + 90.0f * i / seg) * kDeg2Rad;
      outline.push_back(corners[k] + Vec2{std::cos(a), std::sin(a)} * radius);
    }
  Polygon2D(m, outline, col, order);
}

void DrawContext::FillRect2D(const Mat4& m, Vec2 c, Vec2 s, Color col, int order) {
  float hx = s.x / 2, hy = s.y / 2;
  Vec2 p[6] = {{c.x - hx, c.y - hy}, {c.x + hx, c.y - hy}, {c.x + hx, c.y + hy},
               {c.x - hx, c.y - hy}, {c.x + hx, c.y + hy}, {c.x - hx, c.y + hy}};
  Color cs[6] = {col, col, col, col, col, col};
  Triangles2D(m, p, cs, 6, order);
}

void DrawContext::Ellipse2D(const Mat4& m, Vec2 c, Vec2 r, Color col, int order) {
  // The number of segments follows the mean radius, kept between 16 and 64: radii 40 and 20 give
  // 30 segments, radii 10 and 10 give 16.
  int segs = static_cast<int>(std::fmax(16.0f, std::fmin(64.0f, (r.x + r.y) * 0.5f)));
  std::vector<Vec2> pts;
  for (int i = 0; i < segs; ++i) {
    float a = 2 * kPi * i / segs;
    pts.push_back({c.x + r.x * std::cos(a), c.y + r.y * std::sin(a)});
  }
  Polygon2D(m, pts, col, order);
}

void DrawContext::Polygon2D(const Mat4& m, const std::vector<Vec2>& pts, Color col, int order) {
  // A fan around the centroid: any polygon that is star-shaped about it (convex ones, stars).
  if (pts.size() < 3) return;
  Vec2 c{0, 0};
  for (auto& p : pts) c = c + p;
  // The average of the points, not the centre of area, so points crowded on one side pull it that
  // way.
  c = c * (1.0f / static_cast<float>(pts.size()));
  std::vector<Vec2> tri;
  std::vector<Color> cols(pts.size() * 3, col);
  tri.reserve(pts.size() * 3);
  // One triangle per edge; the modulo joins the last point to the first. Colours are sized to
  // match, so 28 points give 84 vertices and 84 colours.
  for (size_t i = 0; i < pts.size(); ++i)
    tri.insert(tri.end(), {c, pts[i], pts[(i + 1) % pts.size()]});
  Triangles2D(m, tri.data(), cols.data(), tri.size(), order);
}

}  // namespace platform
