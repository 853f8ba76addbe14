// The engine test scene ("EngineTest"): shows every piece of the engine the
// screens use, and is what the program opens until the game screens exist.
// Its objects are assets/layouts/engine_test.json; here is their behaviour.
#include <cmath>
#include <string>

#include "app/scenes.h"
#include "layout/layout.h"
#include "layout/world.h"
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

// The disc's state machine: put black/white, flip; AnimatorCallback on the animated states.
std::shared_ptr<AnimatorController> DiscController() {
  // Built on the first call and then shared: each disc's Animator is given the same controller, so
  // a change to it here or later reaches all discs.
  static auto c = [] {
    auto ctl = std::make_shared<AnimatorController>();
    // A 0.3 s turn about X with a hop that peaks halfway. It starts and ends at height 0.03, the
    // height at which Square::Put creates the disc, so the disc does not jump when a clip begins
    // or ends.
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
    // A pose with one key at time 0 and no position track, for a disc at rest.
    auto still = [](float x) {
      auto k = std::make_shared<AnimationClip>();
      k->tracks.push_back({"", AnimationClip::Property::Euler, {{0, {x, 0, 0}}}});
      return k;
    };
    int idle = ctl->AddState("Idle");
    int black = ctl->AddState("Black", still(0));
    int white = ctl->AddState("White", still(180));
    int putB = ctl->AddState("PutBlack", clip(90, 0));
    // 0 degrees shows black and 180 white, and each clip ends on the angle of the resting state
    // that follows it. FlipToBlack runs on from 180 to 360, the same pose as 0, so that the disc
    // keeps turning one way instead of rolling back.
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
    // A new disc waits in Idle until a put trigger picks its colour. The four moving states leave
    // by exit time alone and have no Flip transition, so a flip cannot cut a running clip short.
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
  // Needs the ParticleSystem on its own object; without one it does nothing and the object stays.
  void Update() override {
    auto* p = object().GetComponent<ParticleSystem>();
    if (p && !p->IsAlive()) object().Destroy();
  }
};

// The disc a square puts and the sparks of each move, of the layout's values.
struct Pieces {
  Template disc;
  Template burst;
};

// Reads the layout's values once and captures them by value in the two templates. The squares keep
// using the templates after BuildEngineTest has returned and its Built is gone, so nothing here
// may hold a reference to it.
std::shared_ptr<const Pieces> PiecesOf(layout::Built& built) {
  auto mesh = Mesh::Cylinder(built.Number("disc.radius"), built.Number("disc.height"), 48,
                             built.Colour("disc.black"), built.Colour("disc.white"),
                             built.Colour("disc.side"));
  const int order = static_cast<int>(built.Number("order.disc"));
  const Color from = built.Colour("burst.from"), to = built.Colour("burst.to");
  const float size = built.Number("burst.size");
  auto pieces = std::make_shared<Pieces>();
  pieces->disc = {"Disc", [mesh, order](GameObject& d) {
                    d.AddComponent<MeshRenderer>(mesh)->order = order;
                    d.AddComponent<Animator>(DiscController());
                  }};
  pieces->burst = {"Burst", [from, to, size](GameObject& o) {
                     auto* p = o.AddComponent<ParticleSystem>();
                     p->burstCount = 24;
                     p->startColor = from;
                     p->endColor = to;
                     p->startSize = size;
                     p->gravity = 2;
                     p->duration = 0.1f;
                     o.AddComponent<RemoveWhenDone>();
                   }};
  return pieces;
}

// A square: world touch area; a press and release on it places or flips its disc.
class Square : public Component {
 public:
  int row = 0, col = 0;
  bool pressed = false;
  std::shared_ptr<const Pieces> pieces;
  void OnPointerDown(const PointerEvent&) override { pressed = true; }
  // Sliding off the square cancels the press, and coming back does not arm it again without a new
  // press.
  void OnPointerExit(const PointerEvent&) override { pressed = false; }
  void OnPointerUp(const PointerEvent& e) override {
    if (pressed && e.target == gameObject()) Put(true);
    pressed = false;
  }
  // The first call on a square creates its disc, each later one flips it; both throw sparks. The
  // sound flag silences only the creation, which is how the four starting discs appear quietly.
  // pieces must be set before the call.
  void Put(bool sound) {
    // Relies on the instance being named after its template, "Disc", plus "(Clone)". If the names
    // part, a second disc is put where a flip was meant.
    GameObject* disc = object().FindChild("Disc(Clone)");
    if (!disc) {
      disc = engine().Instantiate(pieces->disc, gameObject(), {0, 0.03f, 0});
      // An odd sum gives white, an even one black: (3,3) and (4,4) start black, (3,4) and (4,3)
      // white.
      disc->GetComponent<Animator>()->SetTrigger((row + col) % 2 ? "PutWhite" : "PutBlack");
      if (auto* sm = SoundManager::Instance(); sm && sound)
        sm->PlaySE(SoundManager::PUT, object().position());
    } else {
      disc->GetComponent<Animator>()->SetTrigger("Flip");
      if (auto* sm = SoundManager::Instance()) sm->PlaySE(SoundManager::FLIP, object().position());
    }
    // Created without a parent, at a world position just above the square, so the effect is no
    // child of the square and removes itself.
    engine().Instantiate(pieces->burst, nullptr, object().position() + Vec3{0, 0.05f, 0},
                         Quat::Euler(0, 0, 0));
  }
};

// Drives the 2D layer. Its pointers are borrowed from the built layout and are used without a null
// test, so the layout has to contain each named object and BuildEngineTest has to fill them in
// before Awake runs.
class TestController : public Component {
 public:
  Text* sampleEn = nullptr;
  Text* count = nullptr;
  Text* greeting = nullptr;
  Text* toggleCaption = nullptr;
  Text* ended = nullptr;
  Text* status = nullptr;
  AnimationRoot* cutin = nullptr;
  int taps = 0, endings = 0;
  bool japanese = true;

  void Awake() override {
    sampleEn->text = services::Texts("engine.sample").en;  // beside the Japanese one
    count->text = services::Texts("engine.taps").en + "0";
    ended->text = services::Texts("engine.ended").en + "0";
  }
  void Start() override {
    if (auto* sm = SoundManager::Instance()) sm->PlayBGM(0);
  }
  void OnTap() {
    ++taps;
    count->text = services::Texts("engine.taps").en + std::to_string(taps);
    Log::Info("EngineTest: button tapped " + std::to_string(taps));
    if (auto* sm = SoundManager::Instance()) sm->PlaySE(SoundManager::ACCEPT);
    // Set before Play, so that the end of this run is counted. Each tap replaces the callback
    // rather than adding one, so an end counts once.
    cutin->onPlayEnd = [this](AnimationRoot&) {
      ++endings;
      ended->text = services::Texts("engine.ended").en + std::to_string(endings);
    };
    // taps is already incremented, so the first argument is 2 on the first tap, 1 on the second,
    // and so on in turn.
    cutin->Play(1 + taps % 2, 1);
  }
  void OnToggle(bool on) {
    // On means English, off Japanese; the initial japanese = true matches the toggle's initial
    // off.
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

// The board's 8x8 squares, hit-tested through the camera.
void AddSquares(layout::Built& built, GameObject* board) {
  Engine& e = board->engine();
  const float side = built.Number("square");
  const float plate = side * built.Number("square.fill");
  const int order = static_cast<int>(built.Number("order.square"));
  const std::shared_ptr<const Pieces> pieces = PiecesOf(built);
  for (int r = 0; r < 8; ++r)
    for (int c = 0; c < 8; ++c) {
      GameObject* sq = e.CreateObject("Square_" + std::to_string(r) + std::to_string(c), board);
      // Centres the grid on the board's origin, with row 0 at the far +z side: for a side of 1,
      // Square_00 lies at (-3.5, 0, 3.5) and Square_77 at (3.5, 0, -3.5).
      sq->localPosition = {(c - 3.5f) * side, 0, (3.5f - r) * side};
      const Color colour = built.Colour((r + c) % 2 ? "square.dark" : "square.light");
      sq->AddComponent<MeshRenderer>(Mesh::Quad(Vec2{plate, plate}, colour))->order = order;
      // Takes the full side, not the drawn plate's size, so touch areas meet without gaps even
      // where the plates leave a border.
      sq->AddComponent<TouchArea>(TouchArea::Space::World, Vec2{side, side});
      auto* s = sq->AddComponent<Square>();
      s->row = r;
      s->col = c;
      s->pieces = pieces;
    }
}

}  // namespace

void BuildEngineTest(Engine& e) {
  layout::RegisterWorldKinds();
  layout::BuildOptions options;
  // The controller is looked up at the tap, not captured, because it is added to the canvas only
  // after Build has returned.
  options.handlers["OnTap"] = [](GameObject& button) {
    if (auto* ctl = button.GetComponentInParent<TestController>()) ctl->OnTap();
  };
  layout::Built built = layout::Build(e, "engine_test.json", options);
  GameObject* board = built.Find("Board");
  GameObject* ui = built.Find("Canvas");
  GameObject* toggle = built.Find("Toggle");
  // Without these three objects the layout stays as built, with no squares, controller or toggle.
  if (!board || !ui || !toggle) return;
  AddSquares(built, board);
  if (auto* angle = built.Get<services::AngleManager>("Main Camera")) {
    angle->board = board;
    angle->ChangeAngle(35);
  }

  // The 2D layer's behaviour.
  auto* ctl = ui->AddComponent<TestController>();
  ctl->greeting = built.Get<Text>("Greeting");
  ctl->sampleEn = built.Get<Text>("TextEn");
  ctl->cutin = built.Get<AnimationRoot>("CutIn");
  ctl->count = built.Get<Text>("TapCount");
  ctl->ended = built.Get<Text>("Ended");
  ctl->status = built.Get<Text>("Status");
  ctl->toggleCaption = built.Get<Text>("ToggleCaption");
  auto* tg = toggle->AddComponent<Toggle>();
  tg->checkmark = built.Find("Knob");
  tg->onValueChanged.AddListener([ctl](bool on) { ctl->OnToggle(on); });
  // Sets the starting state without calling the listener just added, so that opening the scene
  // neither plays the cancel sound nor rewrites the texts.
  tg->SetIsOnWithoutNotify(false);

  // Four starting discs.
  for (auto [r, c] : {std::pair{3, 3}, {3, 4}, {4, 3}, {4, 4}})
    if (auto* sq = board->FindChild("Square_" + std::to_string(r) + std::to_string(c)))
      sq->GetComponent<Square>()->Put(false);
}

}  // namespace reversi::app
