// The 2D animation player, a stand-in for the external animation tool's
// player. An AnimationRoot plays numbered animations of an AnimationData
// (read from a JSON file of assets/, format in docs/engine.md): frames at a
// fixed rate, labels such as "_start", and parts (rectangles, ellipses,
// polygons, texts, images, groups) with keyframed position, scale, rotation,
// opacity, colour and visibility.
//
// Play rules: an animation index that does not exist does not start (Play
// returns false and nothing changes). A play count of 0 repeats without end,
// n plays n passes. A range [first, last] is played from its start frame
// (the last frame for negative speeds); one pass of L frames lasts L frames
// of animation time, and when the last pass ends the root stays on the end
// frame, stops and calls onPlayEnd (which may start another animation).
// Stop() stays on the current frame without the callback. Hidden and
// force-hidden roots keep playing but draw nothing; Play touches neither flag.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/object.h"
#include "platform/render.h"

namespace platform {

struct AnimationData {
  struct Key {
    int frame = 0;
    float value = 0;
    Color color;
    enum class Ease { Linear, In, Out, InOut, Step } ease = Ease::Linear;
  };
  enum Prop { X, Y, Rot, SX, SY, Alpha, Hide, ColorProp, kPropCount };
  struct Part {
    std::string name;
    enum class Type { Group, Rect, Ellipse, Polygon, Text, Image } type = Type::Group;
    int parent = -1;
    Vec2 size{0, 0};
    float radius = 0;
    Color color{1, 1, 1, 1};
    std::vector<Vec2> points;
    std::string text, image;
    TextStyle style;
    float base[kPropCount] = {0, 0, 0, 1, 1, 1, 0, 0};
  };
  struct Animation {
    std::string name;
    int frames = 1;
    std::map<std::string, int> labels;
    std::vector<bool> uses;                // per part: drawn in this animation
    std::vector<std::vector<Key>> tracks;  // per part × property
  };
  std::string path;
  int fps = 60;
  std::vector<Part> parts;
  std::vector<Animation> animations;

  // Parses JSON text; nullptr and an error message on failure.
  static std::shared_ptr<AnimationData> Parse(const std::string& json, std::string* error);
  // Loads (once) a file of the assets folder.
  static std::shared_ptr<const AnimationData> Load(const std::string& assetPath);
  int IndexOf(const std::string& animationName) const;
  int LabelFrame(int animation, const std::string& label) const;  // -1 if none

  // Value of a part's property at a frame.
  float Value(int animation, int part, Prop p, float frame) const;
  Color ColorAt(int animation, int part, float frame) const;
};

class AnimationRoot : public Component {
 public:
  AnimationRoot() = default;
  explicit AnimationRoot(std::shared_ptr<const AnimationData> d) : data(std::move(d)) {}
  std::shared_ptr<const AnimationData> data;
  int order = 0;             // 2D drawing order
  float opacity = 1;         // multiplies every part
  bool hidden = false;       // Hide(true)/Hide(false)
  bool forceHidden = false;  // the force-hide flag, kept until changed
  std::function<void(AnimationRoot&)> onPlayEnd;

  bool Play(int animation, int times = 1, int startFrame = -1, float speed = 1);
  bool PlayFromLabel(int animation, const std::string& label, int offset, int times = 1,
                     float speed = 1);
  bool PlayRange(int animation, int times, const std::string& startLabel, int startOffset,
                 const std::string& endLabel, int endOffset, float speed = 1);
  void Stop();
  void Pause(bool on) { paused_ = on; }
  void Hide(bool on) { hidden = on; }
  void ForceHide(bool on) { forceHidden = on; }

  bool isPlaying() const { return playing_; }
  bool isPaused() const { return paused_; }
  bool visible() const { return !hidden && !forceHidden; }
  int animation() const { return anim_; }
  int frame() const { return frame_; }
  int rangeFirst() const { return first_; }
  int rangeLast() const { return last_; }
  int passesPlayed() const { return passes_; }
  int AnimationCount() const { return data ? static_cast<int>(data->animations.size()) : 0; }
  // Opacity of the root as drawn now: `opacity` × the first part's alpha.
  float OverallOpacity() const;

  void Update() override;
  void Draw(DrawContext& dc) override;

 private:
  bool Start(int animation, int times, int first, int last, int start, float speed);
  void Advance(double frames);
  int anim_ = -1;
  int first_ = 0, last_ = 0, start_ = 0;
  int times_ = 1;
  float speed_ = 1;
  double elapsed_ = 0;  // animation frames since the play began
  int frame_ = 0;
  int passes_ = 0;
  bool playing_ = false;
  bool paused_ = false;
};

// An object with an AnimationRoot playing animation 0 of a file.
GameObject* CreateAnimation(Engine& e, const std::string& name, GameObject* parent,
                            const std::string& assetPath, Vec2 pos, int playAnimation = -1,
                            int times = 0);

}  // namespace platform
