// Animation data parsing, keyframe evaluation, play state and drawing.
#include "platform/anim2d.h"

#include <cmath>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/engine.h"
#include "platform/log.h"

namespace platform {
namespace {

using json = nlohmann::json;

// Turns JSON text into parts and keyframe tracks, then plays and draws them. Load caches parsed
// data by path, and roots share it read-only. Play and its variants end in Start, which fixes the
// range and resets the counters; Update converts elapsed time to animation frames and Advance
// picks the current frame from them. Draw evaluates the tracks at that frame, using a part's base
// values where a track has no keys. Parents precede their children in the part list, which lets
// Draw finish in one pass.
Color ParseColor(const json& j) {
  if (j.is_string()) {
    std::string s = j.get<std::string>();
    if (!s.empty() && s[0] == '#') s = s.substr(1);
    // Text that doesn't start with a hex number makes stoul throw, and Parse's catch turns that
    // into a failed load.
    uint32_t v = static_cast<uint32_t>(std::stoul(s, nullptr, 16));
    // Eight digits carry alpha in the last two: "#FF000080" gives colour FF0000 and alpha 128/255,
    // about 0.5.
    if (s.size() == 8) return Color::Rgb(v >> 8, (v & 255) / 255.0f);
    return Color::Rgb(v);
  }
  if (j.is_array() && j.size() >= 3)
    return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(),
            j.size() > 3 ? j[3].get<float>() : 1.0f};
  return {};
}

// An unknown easing name falls back to Linear instead of failing the parse.
AnimationData::Key::Ease ParseEase(const std::string& s) {
  using E = AnimationData::Key::Ease;
  if (s == "in") return E::In;
  if (s == "out") return E::Out;
  if (s == "inout") return E::InOut;
  if (s == "step") return E::Step;
  return E::Linear;
}

// The names must stay in the order of the Prop enum, because the array position is returned as the
// property index. The result -1 means unknown and -2 means both scale axes, so callers must handle
// both before indexing with it.
int PropIndex(const std::string& k) {
  static const char* names[] = {"x", "y", "rot", "sx", "sy", "alpha", "hide", "color"};
  for (int i = 0; i < AnimationData::kPropCount; ++i)
    if (k == names[i]) return i;
  if (k == "scale") return -2;  // both sx and sy
  return -1;
}

// For t = 0.25, In gives 0.0625, Out 0.4375 and InOut 0.125. Step gives 0 throughout, so the key's
// value holds until the next key's frame.
float EaseT(AnimationData::Key::Ease e, float t) {
  using E = AnimationData::Key::Ease;
  switch (e) {
    case E::Linear:
      return t;
    case E::In:
      return t * t;
    case E::Out:
      return 1 - (1 - t) * (1 - t);
    case E::InOut:
      return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case E::Step:
      return 0;
  }
  return t;
}

// Index of the key in effect at frame f and the interpolation factor towards the next.
template <class Keys>
bool Locate(const Keys& keys, float f, size_t* i, float* t) {
  // With no keys, i and t stay unset, so callers must use the base value on false.
  if (keys.empty()) return false;
  if (f <= keys.front().frame) {
    *i = 0;
    *t = 0;
    return true;
  }
  // Finds the first key later than f and interpolates from the one before it. With linear keys at
  // 0 and 10, f = 4 gives i = 0 and t = 0.4. Past the last key the loop finds nothing and the last
  // value holds.
  for (size_t k = 0; k + 1 < keys.size(); ++k)
    if (f < keys[k + 1].frame) {
      float span = static_cast<float>(keys[k + 1].frame - keys[k].frame);
      *i = k;
      *t = EaseT(keys[k].ease, span > 0 ? (f - keys[k].frame) / span : 1);
      return true;
    }
  *i = keys.size() - 1;
  *t = 0;
  return true;
}

}  // namespace

std::shared_ptr<AnimationData> AnimationData::Parse(const std::string& text, std::string* error) {
  try {
    json j = json::parse(text);
    auto d = std::make_shared<AnimationData>();
    d->fps = j.value("fps", 60);
    // Maps part names to positions in the part list; parents, part filters and tracks are all
    // resolved through it. If a name repeats, the later part takes the entry.
    std::map<std::string, int> index;
    for (auto& jp : j.at("parts")) {
      Part p;
      p.name = jp.at("name").get<std::string>();
      std::string type = jp.value("type", "group");
      p.type = type == "rect"      ? Part::Type::Rect
               : type == "ellipse" ? Part::Type::Ellipse
               : type == "polygon" ? Part::Type::Polygon
               : type == "text"    ? Part::Type::Text
               : type == "image"   ? Part::Type::Image
                                   : Part::Type::Group;
      // A parent is looked up among the parts read so far, so a part listed before its parent is
      // an error. This keeps each parent index below its child's, as Draw needs.
      if (jp.contains("parent") && !jp["parent"].is_null()) {
        auto it = index.find(jp["parent"].get<std::string>());
        if (it == index.end())
          throw std::runtime_error("part " + p.name + ": unknown parent (parents come first)");
        p.parent = it->second;
      }
      if (jp.contains("size")) p.size = {jp["size"][0].get<float>(), jp["size"][1].get<float>()};
      p.radius = jp.value("radius", 0.0f);
      if (jp.contains("color")) p.color = ParseColor(jp["color"]);
      if (jp.contains("points"))
        for (auto& pt : jp["points"]) p.points.push_back({pt[0].get<float>(), pt[1].get<float>()});
      p.text = jp.value("text", "");
      p.image = jp.value("image", "");
      p.style.size = jp.value("fontSize", 28.0f);
      p.style.bold = jp.value("bold", false);
      std::string align = jp.value("align", "center");
      p.style.align = align == "left"    ? TextStyle::Align::Left
                      : align == "right" ? TextStyle::Align::Right
                                         : TextStyle::Align::Center;
      for (const char* k : {"x", "y", "rot", "sx", "sy", "alpha", "hide"})
        if (jp.contains(k)) p.base[PropIndex(k)] = jp[k].get<float>();
      // Applied after sx and sy, so a "scale" entry overrides both.
      if (jp.contains("scale")) p.base[SX] = p.base[SY] = jp["scale"].get<float>();
      if (jp.contains("hide") && jp["hide"].is_boolean())
        p.base[Hide] = jp["hide"].get<bool>() ? 1 : 0;
      index[p.name] = static_cast<int>(d->parts.size());
      d->parts.push_back(std::move(p));
    }
    for (auto& ja : j.at("animations")) {
      Animation a;
      a.name = ja.value("name", "");
      // At least one frame is kept, so frames - 1 is a valid last frame and a pass length can't be
      // zero.
      a.frames = std::max(1, ja.value("frames", 1));
      if (ja.contains("labels"))
        for (auto& [k, v] : ja["labels"].items()) a.labels[k] = v.get<int>();
      // Without a "parts" list the animation uses every part; with one, all start as unused and
      // the listed ones are switched on.
      a.uses.assign(d->parts.size(), !ja.contains("parts"));
      if (ja.contains("parts"))
        for (auto& n : ja["parts"]) {
          auto it = index.find(n.get<std::string>());
          if (it == index.end())
            throw std::runtime_error("animation " + a.name + ": unknown part " +
                                     n.get<std::string>());
          a.uses[static_cast<size_t>(it->second)] = true;
        }
      // One flat table with kPropCount slots per part: the track of part p and property q is at p
      // * kPropCount + q. Alpha (5) of part 2 is at 2 * 8 + 5 = 21. A slot left empty means the
      // base value applies.
      a.tracks.assign(d->parts.size() * kPropCount, {});
      if (ja.contains("tracks"))
        for (auto& [pname, props] : ja["tracks"].items()) {
          auto it = index.find(pname);
          if (it == index.end())
            throw std::runtime_error("animation " + a.name + ": unknown part " + pname);
          for (auto& [prop, keys] : props.items()) {
            int pi = PropIndex(prop);
            if (pi == -1)
              throw std::runtime_error("animation " + a.name + ": unknown property " + prop);
            std::vector<Key> ks;
            for (auto& jk : keys) {
              Key k;
              k.frame = jk[0].get<int>();
              if (pi == ColorProp)
                k.color = ParseColor(jk[1]);
              else if (jk[1].is_boolean())
                k.value = jk[1].get<bool>() ? 1 : 0;
              else
                k.value = jk[1].get<float>();
              if (jk.size() > 2) k.ease = ParseEase(jk[2].get<std::string>());
              ks.push_back(k);
            }
            // Locate needs ascending frames. The stable sort keeps keys of equal frame in file
            // order, so after the first key's frame the later one of such a pair takes effect.
            std::stable_sort(ks.begin(), ks.end(),
                             [](const Key& x, const Key& y) { return x.frame < y.frame; });
            // A "scale" track is copied to both axes, replacing an sx or sy track handled earlier.
            if (pi == -2) {
              a.tracks[static_cast<size_t>(it->second * kPropCount + SX)] = ks;
              a.tracks[static_cast<size_t>(it->second * kPropCount + SY)] = ks;
            } else {
              a.tracks[static_cast<size_t>(it->second * kPropCount + pi)] = ks;
            }
          }
        }
      d->animations.push_back(std::move(a));
    }
    return d;
  } catch (const std::exception& e) {
    // JSON errors, missing required fields and the errors thrown above all end here, so a caller
    // gets a complete animation set or null.
    if (error) *error = e.what();
    return nullptr;
  }
}

std::shared_ptr<const AnimationData> AnimationData::Load(const std::string& assetPath) {
  static std::mutex m;
  static std::map<std::string, std::shared_ptr<const AnimationData>> cache;
  // The lock is held through reading and parsing, so two threads asking for the same file don't
  // load it twice.
  std::lock_guard lock(m);
  std::string dir = Engine::Current() ? Engine::Current()->settings().assetsDir : "";
  std::string full = dir.empty() ? assetPath : dir + "/" + assetPath;
  if (auto it = cache.find(full); it != cache.end()) return it->second;
  std::ifstream in(full, std::ios::binary);
  if (!in) {
    Log::Error("animation: cannot read " + full);
    return nullptr;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  std::string err;
  auto d = Parse(ss.str(), &err);
  if (!d) {
    Log::Error("animation: " + full + ": " + err);
    return nullptr;
  }
  d->path = assetPath;
  // Only a successful parse is cached; after a failure the next call reads the file again.
  cache[full] = d;
  return d;
}

int AnimationData::IndexOf(const std::string& name) const {
  for (size_t i = 0; i < animations.size(); ++i)
    if (animations[i].name == name) return static_cast<int>(i);
  return -1;
}

// Labels from the file win over the built-in "_start" and "_end". With 60 frames and no own label,
// "_end" is frame 59.
int AnimationData::LabelFrame(int a, const std::string& label) const {
  if (a < 0 || a >= static_cast<int>(animations.size())) return -1;
  const Animation& an = animations[static_cast<size_t>(a)];
  auto it = an.labels.find(label);
  if (it != an.labels.end()) return it->second;
  if (label == "_start") return 0;
  if (label == "_end") return an.frames - 1;
  return -1;
}

// Neither index is checked here, so callers must pass an existing animation and part.
float AnimationData::Value(int a, int part, Prop p, float f) const {
  const auto& keys =
      animations[static_cast<size_t>(a)].tracks[static_cast<size_t>(part * kPropCount + p)];
  size_t i;
  float t;
  if (!Locate(keys, f, &i, &t)) return parts[static_cast<size_t>(part)].base[p];
  // The exact key value is returned when there is no next key or no progress towards it, which
  // also keeps keys[i + 1] in bounds.
  if (t <= 0 || i + 1 >= keys.size()) return keys[i].value;
  return Lerp(keys[i].value, keys[i + 1].value, t);
}

Color AnimationData::ColorAt(int a, int part, float f) const {
  const auto& keys =
      animations[static_cast<size_t>(a)].tracks[static_cast<size_t>(part * kPropCount + ColorProp)];
  size_t i;
  float t;
  if (!Locate(keys, f, &i, &t)) return parts[static_cast<size_t>(part)].color;
  if (t <= 0 || i + 1 >= keys.size()) return keys[i].color;
  return Lerp(keys[i].color, keys[i + 1].color, t);
}

// A bad index returns false before any play state changes. Otherwise the range is clamped to the
// animation, zero speed becomes 1, a negative count becomes 0 (endless) and a pause is lifted.
bool AnimationRoot::Start(int a, int times, int first, int last, int start, float speed) {
  if (!data || a < 0 || a >= AnimationCount()) return false;
  const auto& an = data->animations[static_cast<size_t>(a)];
  first = std::clamp(first, 0, an.frames - 1);
  last = std::clamp(last, first, an.frames - 1);
  if (speed == 0) speed = 1;
  // A start outside the range, such as the default -1, means the end where playback begins: first
  // when running forwards, last when running backwards.
  if (start < first || start > last) start = speed > 0 ? first : last;
  anim_ = a;
  first_ = first;
  last_ = last;
  start_ = start;
  times_ = std::max(0, times);
  speed_ = speed;
  elapsed_ = 0;
  passes_ = 0;
  frame_ = start;
  playing_ = true;
  paused_ = false;
  return true;
}

bool AnimationRoot::Play(int a, int times, int startFrame, float speed) {
  if (!data || a < 0 || a >= AnimationCount()) return false;
  int n = data->animations[static_cast<size_t>(a)].frames;
  return Start(a, times, 0, n - 1, startFrame, speed);
}

bool AnimationRoot::PlayFromLabel(int a, const std::string& label, int offset, int times,
                                  float speed) {
  if (!data) return false;
  int f = data->LabelFrame(a, label);
  if (f < 0) return false;
  // An offset that leaves the animation isn't clamped: label frame 50 plus 20 in a 60-frame
  // animation is out of range, so forward play starts at frame 0.
  return Play(a, times, f + offset, speed);
}

bool AnimationRoot::PlayRange(int a, int times, const std::string& startLabel, int startOffset,
                              const std::string& endLabel, int endOffset, float speed) {
  if (!data) return false;
  int s = data->LabelFrame(a, startLabel), e = data->LabelFrame(a, endLabel);
  if (s < 0 || e < 0) return false;
  return Start(a, times, s + startOffset, e + endOffset, -1, speed);
}

void AnimationRoot::Stop() { playing_ = false; }

// The frame is derived from the total elapsed count, not stepped, so fractions carry over and a
// long tick may skip frames.
void AnimationRoot::Advance(double frames) {
  elapsed_ += frames;
  int len = last_ - first_ + 1;
  // The small margin lets a sum that rounding left just under a whole number, such as 2.9999999,
  // count as 3.
  long steps = static_cast<long>(std::floor(elapsed_ + 1e-6));
  // A start inside the range counts as progress already made, which shortens the first pass. For
  // range 10 to 19 started at 15, offset is 5, so five frames later total is 10 and one pass is
  // complete.
  long offset = speed_ > 0 ? start_ - first_ : last_ - start_;
  long total = offset + steps;
  passes_ = static_cast<int>(total / len);
  if (times_ > 0 && passes_ >= times_) {
    frame_ = speed_ > 0 ? last_ : first_;
    // Cleared before the callback, so a Play made inside it stays in force. Nothing may touch the
    // play state after the callback, hence the return.
    playing_ = false;
    if (onPlayEnd) {
      auto cb = onPlayEnd;  // the callback may replace itself
      cb(*this);
    }
    return;
  }
  long within = total % len;
  frame_ = speed_ > 0 ? first_ + static_cast<int>(within) : last_ - static_cast<int>(within);
}

void AnimationRoot::Update() {
  if (!playing_ || paused_ || !data) return;
  // Only the size of the speed counts here, its sign being the direction used in Advance. At 60
  // fps, 0.05 seconds at speed -2 adds 6 frames.
  Advance(engine().deltaTime() * data->fps * std::fabs(speed_));
}

// Before the first play there is no animation to evaluate, so the plain opacity is returned.
float AnimationRoot::OverallOpacity() const {
  if (!data || anim_ < 0 || data->parts.empty()) return opacity;
  return opacity * data->Value(anim_, 0, AnimationData::Alpha, static_cast<float>(frame_));
}

void AnimationRoot::Draw(DrawContext& dc) {
  if (!visible() || !data || anim_ < 0 || opacity <= 0) return;
  const auto& an = data->animations[static_cast<size_t>(anim_)];
  const size_t n = data->parts.size();
  std::vector<Mat4> mats(n);
  std::vector<float> alpha(n, 1);
  std::vector<bool> shown(n, true);
  Mat4 base = object().LocalToWorld();
  float f = static_cast<float>(frame_);
  for (size_t i = 0; i < n; ++i) {
    const auto& p = data->parts[i];
    int pi = static_cast<int>(i);
    if (!an.uses[i]) {  // not in this animation: neither it nor its children are drawn
      shown[i] = false;
      continue;
    }
    if (p.parent >= 0 && !shown[static_cast<size_t>(p.parent)]) {
      shown[i] = false;
      continue;
    }
    using P = AnimationData;
    Mat4 local = Mat4::TRS({data->Value(anim_, pi, P::X, f), data->Value(anim_, pi, P::Y, f), 0},
                           Quat::AxisAngle({0, 0, 1}, data->Value(anim_, pi, P::Rot, f)),
                           {data->Value(anim_, pi, P::SX, f), data->Value(anim_, pi, P::SY, f), 1});
    float a = data->Value(anim_, pi, P::Alpha, f);
    // Hide is a number, so a linear track from 0 to 1 makes the part vanish halfway between its
    // keys.
    bool vis = data->Value(anim_, pi, P::Hide, f) < 0.5f;
    if (p.parent >= 0) {
      auto pp = static_cast<size_t>(p.parent);
      // The parent's entries are already filled in because its index is lower. Position, opacity
      // and visibility all pass down this way.
      mats[i] = mats[pp] * local;
      alpha[i] = alpha[pp] * a;
      shown[i] = shown[pp] && vis;
    } else {
      mats[i] = base * local;
      // Root opacity enters at parentless parts and reaches children through the product: root
      // 0.5, parent 0.5 and child 1 give 0.25.
      alpha[i] = a * opacity;
      shown[i] = vis;
    }
    // The skip comes after the arrays are filled, since children still read this part's entries.
    if (!shown[i] || alpha[i] <= 0.002f) continue;
    Color c = data->ColorAt(anim_, pi, f);
    c.a *= alpha[i];
    switch (p.type) {
      case AnimationData::Part::Type::Group:
        break;
      case AnimationData::Part::Type::Rect:
        dc.Rect2D(mats[i], {}, p.size, c, order, p.radius);
        break;
      case AnimationData::Part::Type::Ellipse:
        dc.Ellipse2D(mats[i], {}, p.size * 0.5f, c, order);
        break;
      case AnimationData::Part::Type::Polygon:
        dc.Polygon2D(mats[i], p.points, c, order);
        break;
      case AnimationData::Part::Type::Text:
        dc.Text2D(mats[i], {}, p.text, p.style, c, order);
        break;
      case AnimationData::Part::Type::Image:
        dc.Image2D(mats[i], {}, p.size, p.image, c, order);
        break;
    }
  }
}

GameObject* CreateAnimation(Engine& e, const std::string& name, GameObject* parent,
                            const std::string& assetPath, Vec2 pos, int playAnimation, int times) {
  GameObject* o = e.CreateObject(name, parent);
  o->localPosition = {pos.x, pos.y, 0};
  // If loading fails the root holds null data: Play then returns false and nothing is drawn, but
  // the object still exists.
  auto* r = o->AddComponent<AnimationRoot>(AnimationData::Load(assetPath));
  if (playAnimation >= 0) r->Play(playAnimation, times);
  return o;
}

}  // namespace platform
