#include "game/board_templates.h"

#include <cmath>

#include "game/board_touch.h"
#include "game/fix_effect_controller.h"
#include "game/suicide_effect.h"
#include "platform/animator.h"
#include "platform/particles.h"
#include "platform/render.h"
#include "services/animation_manager.h"

namespace reversi::game {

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
    if (pulse_) c.a *= 0.75f + 0.25f * std::sin(static_cast<float>(engine().time()) * 5.0f);
    dc.WorldSpot(object().position(), diameter, c, 3, true);
  }

 private:
  bool pulse_;
};

std::shared_ptr<platform::AnimationClip> Clip(float length, std::vector<std::pair<float, Vec3>> euler,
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
    auto drop = [rest](float x) {
      return Clip(0.32f, {{0, {x, 0, 0}}}, {{0, {0, 0.55f, 0}}, {0.18f, {0, rest, 0}}, {0.24f, {0, rest + 0.04f, 0}}, {0.32f, {0, rest, 0}}});
    };
    auto turn = [rest](float from, float to) {
      return Clip(0.34f, {{0, {from, 0, 0}}, {0.34f, {to, 0, 0}}}, {{0, {0, rest, 0}}, {0.17f, {0, 0.28f, 0}}, {0.34f, {0, rest, 0}}});
    };
    const int empty = c->AddState("Empty");
    const int black = c->AddState("Black");
    const int white = c->AddState("White");
    const int putBlack = c->AddState("PutBlack", drop(0));
    const int putWhite = c->AddState("PutWhite", drop(180));
    const int toBlack = c->AddState("FlipToBlack", turn(180, 360));
    const int toWhite = c->AddState("FlipToWhite", turn(0, 180));
    for (int s : {putBlack, putWhite, toBlack, toWhite}) {
      c->states[static_cast<size_t>(s)].behaviours.push_back(std::make_shared<services::AnimatorCallback>());
    }
    c->defaultState = empty;
    c->bools["IsAnimating"] = false;
    c->triggers = {"PutBlack", "PutWhite", "Flip"};
    using Mode = platform::AnimatorController::Condition::Mode;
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
std::shared_ptr<Mesh> HalfDisc(Color side) {
  return Mesh::Cylinder(0.165f, 0.026f, 48, Color::Rgb(0x181818), Color::Rgb(0xf4f3ee), side);
}

}  // namespace

Template StoneTemplate() {
  return {"Reversi_Stone", [](GameObject& o) {
            o.localScale = {0, 0, 0};  // the drop clip scales it in
            static auto black = HalfDisc(Color::Rgb(0x2a2a2a));
            static auto white = HalfDisc(Color::Rgb(0xd8d6cf));
            GameObject* top = o.engine().CreateObject("Black", &o);
            top->localPosition = {0, 0.013f, 0};
            top->AddComponent<MeshRenderer>(black)->order = 2;
            GameObject* bottom = o.engine().CreateObject("White", &o);
            bottom->localPosition = {0, -0.013f, 0};
            bottom->AddComponent<MeshRenderer>(white)->order = 2;
            o.AddComponent<platform::Animator>(StoneController());
          }};
}

Template MobilityTemplate() {
  return {"Mobility", [](GameObject& o) {
            GameObject* dot = o.engine().CreateObject("Dot", &o);
            dot->localPosition = {0, 0.012f, 0};
            dot->AddComponent<Glow>(0.24f, Color::Rgb(0xffe38a, 0.45f), true);
            static auto ring = Mesh::Ring(0.07f, 0.095f, 32, Color::Rgb(0xffe38a, 0.9f));
            GameObject* mark = o.engine().CreateObject("Ring", &o);
            mark->localPosition = {0, 0.006f, 0};
            mark->AddComponent<MeshRenderer>(ring)->order = 1;
          }};
}

Template SquareTemplate() {
  return {"LocalPos", [](GameObject& o) {
            platform::Engine& e = o.engine();
            GameObject* touch = e.CreateObject("Touch", &o);
            touch->AddComponent<platform::TouchArea>(platform::TouchArea::Space::World, platform::Vec2{0.4f, 0.4f});
            touch->AddComponent<BoardTouch>()->mobilityEffect = MobilityTemplate();
            GameObject* fix = e.CreateObject("Fix", &o);
            auto* controller = fix->AddComponent<FixEffectController>();
            // A filled blue diamond on the disc: nothing like the yellow ring of a hint on an empty
            // square.
            static auto diamondBlack = Mesh::Quad({0.1f, 0.1f}, Color::Rgb(0x7fd0ff));
            static auto diamondWhite = Mesh::Quad({0.1f, 0.1f}, Color::Rgb(0x1d5fae));
            for (bool black : {true, false}) {
              GameObject* mark = e.CreateObject(black ? "FixBlack" : "FixWhite", fix);
              mark->localPosition = {0, 0.059f, 0};
              mark->localRotation = platform::Quat::AxisAngle({0, 1, 0}, 45);
              auto* mr = mark->AddComponent<MeshRenderer>(black ? diamondBlack : diamondWhite);
              mr->order = 4;
              mr->lit = false;
              mark->SetActive(false);
              (black ? controller->renderBlack : controller->renderWhite) = mark;
            }
            GameObject* wave = e.CreateObject("Eff_Wave_Pos", &o);
            wave->localPosition = {0, 0.03f, 0};
          }};
}

Template BurstTemplate(Color from, Color to, int count, float speed) {
  return {"Burst", [from, to, count, speed](GameObject& o) {
            GameObject* emitter = o.engine().CreateObject("Particles", &o);
            emitter->SetLocalEulerAngles({90, 0, 0});
            auto* p = emitter->AddComponent<platform::ParticleSystem>();
            p->burstCount = count;
            p->startColor = from;
            p->endColor = to;
            p->startSize = 0.06f;
            p->startSpeed = speed;
            p->startLifetime = 0.45f;
            p->coneAngle = 80;
            p->gravity = 3;
            p->duration = 0.1f;
            o.AddComponent<SuicideEffect>();
          }};
}

Template WaveTemplate() {
  return {"FlipWave", [](GameObject& o) {
            auto* p = o.AddComponent<platform::ParticleSystem>();
            p->playOnAwake = false;
            p->burstCount = 6;
            p->ratePerSecond = 0;
            p->coneAngle = 6;
            p->startSpeed = 4.0f;  // one square per 0.1 s
            p->speedSpread = 0.25f;  // a trail along the line rather than one blob
            p->lifetimeSpread = 0.05f;
            p->startSize = 0.16f;
            p->endSizeFactor = 0.6f;
            p->startColor = Color::Rgb(0xfff6c0, 0.95f);
            p->endColor = Color::Rgb(0xffd54a, 0.2f);
            p->duration = 0.05f;
            o.AddComponent<SuicideEffect>();
          }};
}

Template GuideTemplate(Color color) {
  return {"Guide", [color](GameObject& o) { o.AddComponent<Glow>(0.3f, color, true); }};
}

Template EmphasizeTemplate() {
  return {"Emphasize", [](GameObject& o) {
            o.AddComponent<Glow>(0.42f, Color::Rgb(0xff6b5a, 0.6f), true);
            auto* p = o.AddComponent<platform::ParticleSystem>();
            p->burstCount = 0;
            p->ratePerSecond = 30;
            p->duration = 1.0f;
            p->startSpeed = 0.5f;
            p->coneAngle = 20;
            p->startSize = 0.05f;
            p->startColor = Color::Rgb(0xffb0a0);
            p->endColor = Color::Rgb(0xff6b5a, 0);
            o.AddComponent<SuicideEffect>();
          }};
}

void BuildBoardMesh(platform::Engine& e, GameObject* board, float s) {
  const float half = 4 * s;
  GameObject* frame = e.CreateObject("Frame", board);
  frame->localPosition = {0, -0.08f, 0};
  frame->AddComponent<MeshRenderer>(Mesh::Box({2 * half + 0.24f, 0.12f, 2 * half + 0.24f}, Color::Rgb(0x5b3a1f)))->order = -2;
  GameObject* felt = e.CreateObject("Felt", board);
  felt->localPosition = {0, -0.015f, 0};
  felt->AddComponent<MeshRenderer>(Mesh::Box({2 * half, 0.02f, 2 * half}, Color::Rgb(0x1f7a45)))->order = -1;
  static auto line = Mesh::Box({2 * half, 0.002f, 0.012f}, Color::Rgb(0x0e3a22));
  static auto column = Mesh::Box({0.012f, 0.002f, 2 * half}, Color::Rgb(0x0e3a22));
  for (int i = 0; i <= 8; ++i) {
    const float at = -half + static_cast<float>(i) * s;
    GameObject* h = e.CreateObject("Line", board);
    h->localPosition = {0, 0.0f, at};
    auto* mh = h->AddComponent<MeshRenderer>(line);
    mh->order = 0;
    mh->lit = false;
    GameObject* v = e.CreateObject("Column", board);
    v->localPosition = {at, 0.0f, 0};
    auto* mv = v->AddComponent<MeshRenderer>(column);
    mv->order = 0;
    mv->lit = false;
  }
  static auto star = Mesh::Cylinder(0.03f, 0.004f, 16, Color::Rgb(0x0e3a22), Color::Rgb(0x0e3a22), Color::Rgb(0x0e3a22));
  for (float x : {-2 * s, 2 * s}) {
    for (float z : {-2 * s, 2 * s}) {
      GameObject* dot = e.CreateObject("Star", board);
      dot->localPosition = {x, 0.002f, z};
      dot->AddComponent<MeshRenderer>(star)->order = 0;
    }
  }
}

}  // namespace reversi::game
