// The engine test scene ("EngineTest"): shows every piece of the engine the
// screens use, and is what the program opens until the game screens exist.
#include <cmath>
#include <string>

#include "app/scenes.h"
#include "platform/anim2d.h"
#include "platform/animator.h"
#include "platform/camera.h"
#include "platform/log.h"
#include "platform/particles.h"
#include "platform/ui.h"
#include "services/angle.h"
#include "services/animation_manager.h"
#include "services/sound_manager.h"
#include "services/texts.h"

namespace reversi::app {
namespace {

using namespace platform;
using services::SoundManager;

constexpr float kBoardScale = 0.4f;

std::shared_ptr<Mesh> DiscMesh() {
  static auto m = [] {
    auto d = Mesh::Cylinder(0.17f, 0.05f, 48, Color::Rgb(0x1c1c1c), Color::Rgb(0xf2f2ee),
                            Color::Rgb(0x777777));
    return d;
  }();
  return m;
}

// The disc's state machine: put black/white, flip; AnimatorCallback on the animated states.
std::shared_ptr<AnimatorController> DiscController() {
  static auto c = [] {
    auto ctl = std::make_shared<AnimatorController>();
    auto clip = [](float fromX, float toX) {
      auto k = std::make_shared<AnimationClip>();
      k->length = 0.3f;
      k->tracks.push_back(
          {"", AnimationClip::Property::Euler, {{0, {fromX, 0, 0}}, {0.3f, {toX, 0, 0}}}});
      k->tracks.push_back({"",
                           AnimationClip::Property::Position,
                           {{0, {0, 0.03f, 0}}, {0.15f, {0, 0.25f, 0}}, {0.3f, {0, 0.03f, 0}}}});
      return k;
    };
    auto still = [](float x) {
      auto k = std::make_shared<AnimationClip>();
      k->tracks.push_back({"", AnimationClip::Property::Euler, {{0, {x, 0, 0}}}});
      return k;
    };
    int idle = ctl->AddState("Idle");
    int black = ctl->AddState("Black", still(0));
    int white = ctl->AddState("White", still(180));
    int putB = ctl->AddState("PutBlack", clip(90, 0));
    int putW = ctl->AddState("PutWhite", clip(270, 180));
    int toB = ctl->AddState("FlipToBlack", clip(180, 360));
    int toW = ctl->AddState("FlipToWhite", clip(0, 180));
    for (int s : {putB, putW, toB, toW})
      ctl->states[static_cast<size_t>(s)].behaviours.push_back(
          std::make_shared<services::AnimatorCallback>());
    ctl->defaultState = idle;
    ctl->bools["IsAnimating"] = false;
    ctl->triggers = {"PutBlack", "PutWhite", "Flip"};
    using C = AnimatorController::Condition;
    ctl->AddTransition(idle, putB).conditions = {{"PutBlack", C::Mode::Trigger}};
    ctl->AddTransition(idle, putW).conditions = {{"PutWhite", C::Mode::Trigger}};
    ctl->AddTransition(putB, black).hasExitTime = true;
    ctl->AddTransition(putW, white).hasExitTime = true;
    ctl->AddTransition(black, toW).conditions = {{"Flip", C::Mode::Trigger}};
    ctl->AddTransition(white, toB).conditions = {{"Flip", C::Mode::Trigger}};
    ctl->AddTransition(toB, black).hasExitTime = true;
    ctl->AddTransition(toW, white).hasExitTime = true;
    return ctl;
  }();
  return c;
}

// Removes a finished particle effect (as the game's SuicideEffect does).
class RemoveWhenDone : public Component {
 public:
  void Update() override {
    auto* p = object().GetComponent<ParticleSystem>();
    if (p && !p->IsAlive()) object().Destroy();
  }
};

Template Burst() {
  return {"Burst", [](GameObject& o) {
            auto* p = o.AddComponent<ParticleSystem>();
            p->burstCount = 24;
            p->startColor = Color::Rgb(0xffe9a0);
            p->endColor = Color::Rgb(0xff9a3c, 0);
            p->startSize = 0.07f;
            p->gravity = 2;
            p->duration = 0.1f;
            o.AddComponent<RemoveWhenDone>();
          }};
}

// A square: world touch area; a press and release on it places or flips its disc.
class Square : public Component {
 public:
  int row = 0, col = 0;
  bool pressed = false;
  void OnPointerDown(const PointerEvent&) override { pressed = true; }
  void OnPointerExit(const PointerEvent&) override { pressed = false; }
  void OnPointerUp(const PointerEvent& e) override {
    if (pressed && e.target == gameObject()) Put(true);
    pressed = false;
  }
  void Put(bool sound) {
    GameObject* disc = object().FindChild("Disc(Clone)");
    if (!disc) {
      Template t{"Disc", [](GameObject& d) {
                   d.AddComponent<MeshRenderer>(DiscMesh())->order = 2;
                   d.AddComponent<Animator>(DiscController());
                 }};
      disc = engine().Instantiate(t, gameObject(), {0, 0.03f, 0});
      disc->GetComponent<Animator>()->SetTrigger((row + col) % 2 ? "PutWhite" : "PutBlack");
      if (auto* sm = SoundManager::Instance(); sm && sound)
        sm->PlaySE(SoundManager::PUT, object().position());
    } else {
      disc->GetComponent<Animator>()->SetTrigger("Flip");
      if (auto* sm = SoundManager::Instance()) sm->PlaySE(SoundManager::FLIP, object().position());
    }
    engine().Instantiate(Burst(), nullptr, object().position() + Vec3{0, 0.05f, 0},
                         Quat::Euler(0, 0, 0));
  }
};

class TestController : public Component {
 public:
  Text* count = nullptr;
  Text* greeting = nullptr;
  Text* toggleCaption = nullptr;
  Text* ended = nullptr;
  Text* status = nullptr;
  AnimationRoot* cutin = nullptr;
  int taps = 0, endings = 0;
  bool japanese = true;

  void Start() override {
    if (auto* sm = SoundManager::Instance()) sm->PlayBGM(0);
  }
  void OnTap() {
    ++taps;
    count->text = services::Texts("engine.taps").en + std::to_string(taps);
    Log::Info("EngineTest: button tapped " + std::to_string(taps));
    if (auto* sm = SoundManager::Instance()) sm->PlaySE(SoundManager::ACCEPT);
    cutin->onPlayEnd = [this](AnimationRoot&) {
      ++endings;
      ended->text = services::Texts("engine.ended").en + std::to_string(endings);
    };
    cutin->Play(1 + taps % 2, 1);
  }
  void OnToggle(bool on) {
    japanese = !on;
    greeting->text = services::Texts("engine.greeting").In(japanese);
    toggleCaption->text = services::Texts("engine.language").In(japanese);
    if (auto* sm = SoundManager::Instance())
      sm->PlaySE(on ? SoundManager::ACCEPT : SoundManager::CANCEL);
  }
  void Update() override {
    status->text = services::Texts("engine.frame").en + std::to_string(engine().frameCount());
  }
};

}  // namespace

void BuildEngineTest(Engine& e) {
  // Cameras and services.
  GameObject* camObj = e.CreateObject("Main Camera");
  auto* cam = camObj->AddComponent<Camera>();
  cam->isMain = true;
  cam->fieldOfView = 60;
  cam->background = Color::Rgb(0x16302a);
  camObj->AddComponent<services::CameraViewSetting>()->perspective = true;
  auto* angle = camObj->AddComponent<services::AngleManager>();
  GameObject* canvasCam = e.CreateObject("SSCamera");
  auto* cc = canvasCam->AddComponent<Camera>();
  cc->orthographic = true;
  cc->canvas = true;
  cc->orthographicSize = 480;
  canvasCam->AddComponent<services::CameraViewSetting>()->perspective = false;
  e.CreateObject("SoundManager")->AddComponent<SoundManager>();
  e.CreateObject("AnimationManager")->AddComponent<services::AnimationManager>();

  // The board: 8x8 squares hit-tested through the camera.
  GameObject* board = e.CreateObject("Board");
  GameObject* base = e.CreateObject("Base", board);
  base->localPosition = {0, -0.06f, 0};
  base->AddComponent<MeshRenderer>(Mesh::Box({3.5f, 0.1f, 3.5f}, Color::Rgb(0x2f6b3a)));
  for (int r = 0; r < 8; ++r)
    for (int c = 0; c < 8; ++c) {
      GameObject* sq = e.CreateObject("Square_" + std::to_string(r) + std::to_string(c), board);
      sq->localPosition = {(c - 3.5f) * kBoardScale, 0, (3.5f - r) * kBoardScale};
      auto* mr =
          sq->AddComponent<MeshRenderer>(Mesh::Quad({kBoardScale * 0.94f, kBoardScale * 0.94f},
                                                    Color::Rgb((r + c) % 2 ? 0x2e8b4c : 0x339956)));
      mr->order = 1;
      sq->AddComponent<TouchArea>(TouchArea::Space::World, Vec2{kBoardScale, kBoardScale});
      auto* s = sq->AddComponent<Square>();
      s->row = r;
      s->col = c;
    }
  angle->board = board;
  angle->ChangeAngle(35);

  // 2D layer.
  GameObject* ui = e.CreateObject("Canvas");
  auto* ctl = ui->AddComponent<TestController>();
  CreateText(e, "Title", ui, {0, 430}, services::Texts("engine.title").jp, 34, Color::Rgb(0xffffff))
      ->GetComponent<Text>()
      ->style.bold = true;
  CreateText(e, "TextJa", ui, {0, 380}, services::Texts("engine.sample").jp, 26,
             Color::Rgb(0xffe9a0));
  CreateText(e, "TextEn", ui, {0, 340}, services::Texts("engine.sample").en, 26,
             Color::Rgb(0xcfe8ff));
  ctl->greeting = CreateText(e, "Greeting", ui, {0, 290}, services::Texts("engine.greeting").jp, 30,
                             Color::Rgb(0xffffff))
                      ->GetComponent<Text>();
  GameObject* badge = CreateAnimation(e, "Badge", ui, "anim/engine_test.json", {180, -240}, 0, 0);
  (void)badge;
  GameObject* cut = CreateAnimation(e, "CutIn", ui, "anim/engine_test.json", {0, 0});
  ctl->cutin = cut->GetComponent<AnimationRoot>();
  ctl->cutin->order = 10;
  ctl->count = CreateText(e, "TapCount", ui, {-130, -300}, services::Texts("engine.taps").en + "0",
                          26, Color::Rgb(0xffffff))
                   ->GetComponent<Text>();
  ctl->ended = CreateText(e, "Ended", ui, {-130, -260}, services::Texts("engine.ended").en + "0",
                          22, Color::Rgb(0xbbd6c8))
                   ->GetComponent<Text>();
  GameObject* button = CreateButton(e, "Button", ui, {-130, -370}, {220, 76},
                                    services::Texts("engine.tap").jp, Color::Rgb(0x2f7bd8));
  button->GetComponent<Button>()->onClick.AddListener([ctl] { ctl->OnTap(); });
  GameObject* toggle =
      CreateImage(e, "Toggle", ui, {130, -370}, {220, 76}, Color::Rgb(0x444c56), 38);
  toggle->AddComponent<TouchArea>(TouchArea::Space::Canvas, Vec2{220, 76});
  auto* tg = toggle->AddComponent<Toggle>();
  GameObject* knob = CreateImage(e, "Knob", toggle, {60, 0}, {64, 64}, Color::Rgb(0x6fd08c));
  knob->GetComponent<Image>()->ellipse = true;
  tg->checkmark = knob;
  ctl->toggleCaption = CreateText(e, "ToggleCaption", toggle, {-30, 0},
                                  services::Texts("engine.language").jp, 26, Color::Rgb(0xffffff))
                           ->GetComponent<Text>();
  tg->onValueChanged.AddListener([ctl](bool on) { ctl->OnToggle(on); });
  tg->SetIsOnWithoutNotify(false);
  ctl->status =
      CreateText(e, "Status", ui, {0, -450}, "", 18, Color::Rgb(0x88a898))->GetComponent<Text>();

  // Four starting discs.
  for (auto [r, c] : {std::pair{3, 3}, {3, 4}, {4, 3}, {4, 4}})
    if (auto* sq = board->FindChild("Square_" + std::to_string(r) + std::to_string(c)))
      sq->GetComponent<Square>()->Put(false);
}

}  // namespace reversi::app
