/*
 * Makes the recipes for the board's discs, squares, legal-move marks, guides, flip wave and
 * emphasis. Each public function reads the theme first and returns a name with a lambda that
 * captures the values; the lambda runs later on a fresh object and adds its children and
 * components. Meshes and the disc's animator controller are function statics, made on first use
 * and shared by the copies. A disc moves by triggers: each starts a clip, and the clip's end leads
 * to a resting colour.
 */
#include "game/board_templates.h"

#include <cmath>

#include "game/board_touch.h"
#include "game/fix_effect_controller.h"
#include "game/suicide_effect.h"
#include "layout/kit.h"
#include "platform/animator.h"
#include "platform/particles.h"
#include "platform/render.h"
#include "services/animation_manager.h"

namespace reversi::game {

using layout::ThemeColour;
using layout::ThemeNumber;
using platform::Color;
using platform::GameObject;
using platform::Mesh;
using platform::MeshRenderer;
using platform::Template;
using platform::Vec3;

namespace {

// A soft round glow drawn where its object is.
class Glow : public platform::Component {
 public:
  Glow(float d, Color c, bool pulse) : diameter(d), color(c), pulse_(pulse) {}
  float diameter;
  Color color;
  void Draw(platform::DrawContext& dc) override {
    Color c = color;
    // The factor runs between 0.5 and 1, about once in 1.26 s (two pi over 5), so an alpha of 0.8
    // swings between 0.4 and 0.8. The phase comes from the engine's clock, so pulsing glows beat
    // together whenever they were made.
    if (pulse_) c.a *= 0.75f + 0.25f * std::sin(static_cast<float>(engine().time()) * 5.0f);
    dc.WorldSpot(object().position(), diameter, c, 3, true);
  }

 private:
  bool pulse_;
};

// The empty path aims each track at the animated object itself. The single scale key holds the
// size at 1 throughout, which is what makes a disc visible that StoneTemplate made at scale 0.
std::shared_ptr<platform::AnimationClip> Clip(float length,
                                              std::vector<std::pair<float, Vec3>> euler,
                                              std::vector<std::pair<float, Vec3>> position) {
  auto clip = std::make_shared<platform::AnimationClip>();
  clip->length = length;
  clip->tracks.push_back({"", platform::AnimationClip::Property::Euler, std::move(euler)});
  clip->tracks.push_back({"", platform::AnimationClip::Property::Position, std::move(position)});
  clip->tracks.push_back({"", platform::AnimationClip::Property::Scale, {{0, {1, 1, 1}}}});
  return clip;
}

std::shared_ptr<platform::AnimatorController> StoneController() {
  static auto controller = [] {
    auto c = std::make_shared<platform::AnimatorController>();
    const float rest = 0.03f;
    // x is the tilt that decides the face: 0 shows black, 180 turns the disc over to white. The
    // disc falls from 0.55 to its rest height in 0.18 s, bounces up to 0.07 at 0.24 s and is still
    // at 0.32 s.
    auto drop = [rest](float x) {
      return Clip(0.32f, {{0, {x, 0, 0}}},
                  {{0, {0, 0.55f, 0}},
                   {0.18f, {0, rest, 0}},
                   {0.24f, {0, rest + 0.04f, 0}},
                   {0.32f, {0, rest, 0}}});
    };
    // The disc rises to 0.28 at 0.17 s, halfway through the turn, and is back at rest height when
    // the turn ends.
    auto turn = [rest](float from, float to) {
      return Clip(0.34f, {{0, {from, 0, 0}}, {0.34f, {to, 0, 0}}},
                  {{0, {0, rest, 0}}, {0.17f, {0, 0.28f, 0}}, {0.34f, {0, rest, 0}}});
    };
    const int empty = c->AddState("Empty");
    const int black = c->AddState("Black");
    const int white = c->AddState("White");
    const int putBlack = c->AddState("PutBlack", drop(0));
    const int putWhite = c->AddState("PutWhite", drop(180));
    // Going on from 180 to 360 keeps the disc rolling the same way instead of back; 360 is the
    // same pose as the 0 from which FlipToWhite starts.
    const int toBlack = c->AddState("FlipToBlack", turn(180, 360));
    const int toWhite = c->AddState("FlipToWhite", turn(0, 180));
    for (int s : {putBlack, putWhite, toBlack, toWhite}) {
      c->states[static_cast<size_t>(s)].behaviours.push_back(
          std::make_shared<services::AnimatorCallback>());
    }
    c->defaultState = empty;
    c->bools["IsAnimating"] = false;
    c->triggers = {"PutBlack", "PutWhite", "Flip"};
    using Mode = platform::AnimatorController::Condition::Mode;
    // The put triggers lead only out of Empty, and no transition leads back there. Flip is taken
    // only from a resting colour: the moving states leave by exit time alone, so a clip is played
    // out before the next one starts.
    c->AddTransition(empty, putBlack).conditions = {{"PutBlack", Mode::Trigger}};
    c->AddTransition(empty, putWhite).conditions = {{"PutWhite", Mode::Trigger}};
    c->AddTransition(putBlack, black).hasExitTime = true;
    c->AddTransition(putWhite, white).hasExitTime = true;
    c->AddTransition(black, toWhite).conditions = {{"Flip", Mode::Trigger}};
    c->AddTransition(white, toBlack).conditions = {{"Flip", Mode::Trigger}};
    c->AddTransition(toBlack, black).hasExitTime = true;
    c->AddTransition(toWhite, white).hasExitTime = true;
    return c;
  }();
  return controller;
}

// Both halves have the black face up and the white face down, also where
// they meet inside the disc: a pixel left open between two triangles of the
// face in view then shows the same colour from the half beneath.
std::shared_ptr<Mesh> HalfDisc(const char* side) {
  return Mesh::Cylinder(ThemeNumber("board3d.disc.radius"), ThemeNumber("board3d.disc.half"),
                        static_cast<int>(ThemeNumber("board3d.disc.segments")),
                        ThemeColour("board3d.disc.black"), ThemeColour("board3d.disc.white"),
                        ThemeColour(side));
}

}  // namespace

// The theme's values are read when a template is made (the board's are made
// with the screen), not each time one is copied.
Template StoneTemplate() {
  // The meshes are made on the first call and shared by the discs; the half height and the draw
  // order are read again on each call.
  static auto black = HalfDisc("board3d.disc.blackSide");
  static auto white = HalfDisc("board3d.disc.whiteSide");
  // Each half is shifted by half its own height, so that the two meet at the object's origin,
  // about which the clips turn the disc. A half height of 0.06 puts them at 0.03 and -0.03.
  const float half = ThemeNumber("board3d.disc.half") / 2;
  const int order = static_cast<int>(ThemeNumber("board3d.order.disc"));
  return {"Reversi_Stone", [half, order](GameObject& o) {
            o.localScale = {0, 0, 0};  // the drop clip scales it in
            GameObject* top = o.engine().CreateObject("Black", &o);
            top->localPosition = {0, half, 0};
            top->AddComponent<MeshRenderer>(black)->order = order;
            GameObject* bottom = o.engine().CreateObject("White", &o);
            bottom->localPosition = {0, -half, 0};
            bottom->AddComponent<MeshRenderer>(white)->order = order;
            o.AddComponent<platform::Animator>(StoneController());
          }};
}

Template MobilityTemplate() {
  static auto ring =
      Mesh::Ring(ThemeNumber("board3d.mobility.inner"), ThemeNumber("board3d.mobility.outer"), 32,
                 ThemeColour("board3d.mobility.ring"));
  const float glow = ThemeNumber("board3d.mobility.glowSize");
  const Color glowColour = ThemeColour("board3d.mobility.glow");
  const int order = static_cast<int>(ThemeNumber("board3d.order.mobility"));
  const float glowLift = ThemeNumber("board3d.mobility.glowLift");
  const float ringLift = ThemeNumber("board3d.mobility.ringLift");
  return {"Mobility", [glow, glowColour, order, glowLift, ringLift](GameObject& o) {
            GameObject* dot = o.engine().CreateObject("Dot", &o);
            dot->localPosition = {0, glowLift, 0};
            dot->AddComponent<Glow>(glow, glowColour, true);
            GameObject* mark = o.engine().CreateObject("Ring", &o);
            mark->localPosition = {0, ringLift, 0};
            mark->AddComponent<MeshRenderer>(ring)->order = order;
          }};
}

Template SquareTemplate(float side) {
  // A filled blue diamond on the disc: nothing like the yellow ring of a hint on an empty square.
  const float diamond = ThemeNumber("board3d.stable.size");
  static auto diamondBlack =
      Mesh::Quad(platform::Vec2{diamond, diamond}, ThemeColour("board3d.stable.black"));
  static auto diamondWhite =
      Mesh::Quad(platform::Vec2{diamond, diamond}, ThemeColour("board3d.stable.white"));
  const float lift = ThemeNumber("board3d.stable.lift");
  const int order = static_cast<int>(ThemeNumber("board3d.order.stable"));
  const float waveLift = ThemeNumber("board3d.wave.lift");
  // Made once per square template and handed on to each square, so BoardTouch can create a mark
  // without reading the theme again.
  const Template mobility = MobilityTemplate();
  return {"LocalPos", [side, lift, order, waveLift, mobility](GameObject& o) {
            platform::Engine& e = o.engine();
            GameObject* touch = e.CreateObject("Touch", &o);
            touch->AddComponent<platform::TouchArea>(platform::TouchArea::Space::World,
                                                     platform::Vec2{side, side});
            // The row and column stay at 0 here; whoever places the square has to set them before
            // a touch can mean the right square.
            touch->AddComponent<BoardTouch>()->mobilityEffect = mobility;
            GameObject* fix = e.CreateObject("Fix", &o);
            auto* controller = fix->AddComponent<FixEffectController>();
            for (bool black : {true, false}) {
              GameObject* mark = e.CreateObject(black ? "FixBlack" : "FixWhite", fix);
              mark->localPosition = {0, lift, 0};
              // The quad is a square; an eighth of a turn about the vertical makes it a diamond to
              // the player.
              mark->localRotation = platform::Quat::AxisAngle({0, 1, 0}, 45);
              auto* mr = mark->AddComponent<MeshRenderer>(black ? diamondBlack : diamondWhite);
              mr->order = order;
              mr->lit = false;
              mark->SetActive(false);
              (black ? controller->renderBlack : controller->renderWhite) = mark;
            }
            // An empty object: it only gives the wave a named place above the square.
            GameObject* wave = e.CreateObject("Eff_Wave_Pos", &o);
            wave->localPosition = {0, waveLift, 0};
          }};
}

Template WaveTemplate() {
  const int count = static_cast<int>(ThemeNumber("board3d.wave.count"));
  const float size = ThemeNumber("board3d.wave.size");
  const Color from = ThemeColour("board3d.wave.from"), to = ThemeColour("board3d.wave.to");
  return {"FlipWave", [count, size, from, to](GameObject& o) {
            auto* p = o.AddComponent<platform::ParticleSystem>();
            // Nothing is emitted until the system is started; then the particles come as one
            // burst, as the steady rate is 0.
            p->playOnAwake = false;
            p->burstCount = count;
            p->ratePerSecond = 0;
            p->coneAngle = 6;
            p->startSpeed = 4.0f;    // one square per 0.1 s
            p->speedSpread = 0.25f;  // a trail along the line rather than one blob
            p->lifetimeSpread = 0.05f;
            p->startSize = size;
            p->endSizeFactor = 0.6f;
            p->startColor = from;
            p->endColor = to;
            p->duration = 0.05f;
            o.AddComponent<SuicideEffect>();
          }};
}

// The theme key is resolved here and only the colour is captured, so the string need not outlive
// the call.
Template GuideTemplate(const char* colour) {
  const Color c = ThemeColour(colour);
  const float size = ThemeNumber("board3d.guide.size");
  return {"Guide", [c, size](GameObject& o) { o.AddComponent<Glow>(size, c, true); }};
}

Template EmphasizeTemplate() {
  const float glow = ThemeNumber("board3d.emphasize.size");
  const Color glowColour = ThemeColour("board3d.emphasize.glow");
  const float size = ThemeNumber("board3d.emphasize.particle");
  const Color from = ThemeColour("board3d.emphasize.from"),
              to = ThemeColour("board3d.emphasize.to");
  return {"Emphasize", [glow, glowColour, size, from, to](GameObject& o) {
            o.AddComponent<Glow>(glow, glowColour, true);
            auto* p = o.AddComponent<platform::ParticleSystem>();
            // No burst here: 30 a second over the duration of 1 s makes about 30 particles.
            p->burstCount = 0;
            p->ratePerSecond = 30;
            p->duration = 1.0f;
            p->startSpeed = 0.5f;
            p->coneAngle = 20;
            p->startSize = size;
            p->startColor = from;
            p->endColor = to;
            o.AddComponent<SuicideEffect>();
          }};
}

}  // namespace reversi::game
