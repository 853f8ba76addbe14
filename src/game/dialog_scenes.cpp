// The layouts of the dialogs over the game: "Result", "Stop", "Option_Game".
#include <string>

#include "game/game_scene.h"
#include "game/holders.h"
#include "game/name_labels.h"
#include "game/option_manager.h"
#include "game/result_manager.h"
#include "game/ss6_button_game.h"
#include "game/ss6_counter.h"
#include "game/stop_manager.h"
#include "platform/anim2d.h"

namespace reversi::game {

using platform::Color;
using platform::Engine;
using platform::GameObject;
using platform::Vec2;

namespace {

platform::AnimationRoot* Anim(Engine& e, const std::string& name, GameObject* parent, const std::string& file,
                              Vec2 at, int order) {
  GameObject* o = platform::CreateAnimation(e, name, parent, "game/" + file, at);
  auto* root = o->GetComponent<platform::AnimationRoot>();
  root->order = order;
  return root;
}

GameObject* Dialog(Engine& e, const std::string& name, Vec2 size) {
  GameObject* root = e.CreateObject(name);
  // The dim layer takes every touch that misses the dialog's own buttons.
  GameObject* dim = platform::CreateImage(e, "Dim", root, {0, 0}, {2000, 3000}, Color::Rgb(0x000000, 0.55f), 0);
  dim->GetComponent<platform::Image>()->order = 200;
  dim->AddComponent<platform::TouchArea>(platform::TouchArea::Space::Canvas, Vec2{2000, 3000})->order = 200;
  GameObject* panel = platform::CreateImage(e, "Panel", root, {0, 0}, size, Color::Rgb(0x123a2e), 24);
  panel->GetComponent<platform::Image>()->order = 201;
  return root;
}

GameObject* Button(Engine& e, GameObject* parent, const std::string& name, Vec2 at, const std::string& caption,
                   const std::string& scene, void (SS6ButtonGame::*handler)(), Color color = Color::Rgb(0x2f7bd8)) {
  GameObject* b = platform::CreateButton(e, name, parent, at, {200, 64}, caption, color);
  if (auto* image = b->GetComponent<platform::Image>()) image->order = 210;
  auto* game = b->AddComponent<SS6ButtonGame>();
  game->scene = scene;
  game->Bind(handler);
  return b;
}

GameObject* Text(Engine& e, GameObject* parent, const std::string& name, Vec2 at, const std::string& text, float size,
                 Color color = Color::Rgb(0xffffff)) {
  GameObject* t = platform::CreateText(e, name, parent, at, text, size, color);
  t->GetComponent<platform::Text>()->order = 212;
  return t;
}

// A language pair of texts: the Japanese one and the English one.
void Pair(Engine& e, GameObject* parent, const std::string& name, Vec2 at, const std::string& jp, const std::string& en,
          float size, std::vector<platform::Handle<GameObject>>& jps, std::vector<platform::Handle<GameObject>>& ens) {
  jps.emplace_back(Text(e, parent, name + "Jp", at, jp, size));
  ens.emplace_back(Text(e, parent, name + "En", at, en, size));
}

SS6TextName* NameLabel(Engine& e, GameObject* parent, const std::string& name, Vec2 at) {
  GameObject* o = e.CreateObject(name, parent);
  o->localPosition = {at.x, at.y, 0};
  auto* label = o->AddComponent<SS6TextName>();
  auto text = [&](const std::string& n, const std::string& t) {
    platform::AnimationRoot* root = Label(e, n, o, {0, 0}, t, 26, "#ffffff");
    root->order = 214;
    return root;
  };
  label->aiJp = text("AiJp", "コンピューター");
  label->aiEn = text("AiEn", "COMPUTER");
  label->playerJp = text("PlayerJp", "あなた");
  label->playerEn = text("PlayerEn", "YOU");
  for (int level = 1; level <= 12; ++level) {
    label->level.push_back(text("Level" + std::to_string(level), "Lv." + std::to_string(level)));
    label->level.back()->object().localPosition = {0, -30, 0};
  }
  for (int player = 1; player <= 2; ++player) {
    label->number.push_back(text("Number" + std::to_string(player), std::to_string(player) + "P"));
    label->number.back()->object().localPosition = {0, -30, 0};
  }
  return label;
}

}  // namespace

void BuildResult(Engine& e) {
  GameObject* root = Dialog(e, "ResultDialog", {480, 560});
  auto* manager = root->AddComponent<ResultManager>();
  GameObject* headline = e.CreateObject("Headline", root);
  headline->localPosition = {0, 200, 0};
  Anim(e, "Win", headline, "result_win.json", {0, 0}, 220);
  manager->win = headline->AddComponent<SS6ControllerResult>();
  GameObject* drawObject = e.CreateObject("Draw", root);
  drawObject->localPosition = {0, 200, 0};
  Anim(e, "DrawRoot", drawObject, "result_draw.json", {0, 0}, 220);
  manager->draw = drawObject->AddComponent<SS6ControllerResult>();
  for (int i = 0; i < 3; ++i) {
    GameObject* c = e.CreateObject("Confetti" + std::to_string(i), root);
    Anim(e, "Root", c, "confetti" + std::to_string(i) + ".json", {0, 0}, 230);
    platform::Handle<SS6ControllerResult> part = c->AddComponent<SS6ControllerResult>();
    manager->win->confetti.push_back(part);
    manager->draw->confetti.push_back(part);
  }
  manager->nameWin = NameLabel(e, root, "NameWin", {-90, 90});
  manager->nameLos = NameLabel(e, root, "NameLos", {-90, 10});
  auto icon = [&](const std::string& name, const std::string& file, Vec2 at) {
    GameObject* o = e.CreateObject(name, root);
    Anim(e, "Root", o, file, at, 215);
    return o->AddComponent<SS6ControllerResult>();
  };
  manager->iconLB = icon("IconLB", "icon_black.json", {-200, 90});
  manager->iconLW = icon("IconLW", "icon_white.json", {-200, 90});
  manager->iconSB = icon("IconSB", "icon_black.json", {-200, 10});
  manager->iconSW = icon("IconSW", "icon_white.json", {-200, 10});
  auto counter = [&](const std::string& name, float y) {
    GameObject* o = e.CreateObject(name, root);
    o->localPosition = {150, y, 0};
    auto* c = o->AddComponent<SS6Counter>();
    for (int i = 0; i < 2; ++i) c->number.push_back(Anim(e, "Digit" + std::to_string(i), o, "digits.json", {14.0f - 28.0f * i, 0}, 215));
    return c;
  };
  manager->textWin = counter("TextWin", 90);
  manager->textLos = counter("TextLos", 10);
  auto pointText = [&](const std::string& name, float y) {
    return Text(e, root, name, {0, y}, "", 24, Color::Rgb(0xffe9a0))->GetComponent<platform::Text>();
  };
  manager->getPointJp = pointText("GetPointJp", -70);
  manager->getPointEn = pointText("GetPointEn", -70);
  manager->currentPointJp = pointText("CurrentPointJp", -105);
  manager->currentPointEn = pointText("CurrentPointEn", -105);
  manager->jpObjects = {&manager->getPointJp->object(), &manager->currentPointJp->object()};
  manager->enObjects = {&manager->getPointEn->object(), &manager->currentPointEn->object()};
  Button(e, root, "TitleButton", {-110, -190}, "TITLE", SS6ButtonGame::RESULT, &SS6ButtonGame::OnTitle, Color::Rgb(0x4a5a66));
  Button(e, root, "RetryButton", {110, -190}, "RETRY", SS6ButtonGame::RESULT, &SS6ButtonGame::OnRetry);
  manager->registButton = Button(e, root, "RegistButton", {0, -255}, "RANKING", SS6ButtonGame::RESULT,
                                 &SS6ButtonGame::OnRegist, Color::Rgb(0xc58a12));
}

void BuildStop(Engine& e) {
  GameObject* root = Dialog(e, "StopDialog", {420, 380});
  auto* manager = root->AddComponent<StopManager>();
  Pair(e, root, "StopTitle", {0, 130}, "ポーズ", "PAUSE", 40, manager->jpObjects, manager->enObjects);
  Button(e, root, "BackButton", {0, 40}, "BACK", SS6ButtonGame::STOP, &SS6ButtonGame::OnBack, Color::Rgb(0x4a5a66));
  Button(e, root, "RetryButton", {0, -40}, "RETRY", SS6ButtonGame::STOP, &SS6ButtonGame::OnRetry);
  Button(e, root, "TitleButton", {0, -120}, "TITLE", SS6ButtonGame::STOP, &SS6ButtonGame::OnTitle, Color::Rgb(0x2c5a48));
}

void BuildOptionGame(Engine& e) {
  GameObject* root = Dialog(e, "OptionDialog", {480, 700});
  auto* manager = root->AddComponent<OptionManager>();
  Pair(e, root, "OptionTitle", {0, 300}, "オプション", "OPTIONS", 36, manager->jpObjects, manager->enObjects);
  struct Row {
    const char* name;
    const char* jp;
    const char* en;
    void (OptionManager::*onOff)(bool);
  };
  const Row rows[] = {{"BGM", "BGM", "MUSIC", &OptionManager::SwitchBGM},
                      {"SE", "効果音", "SOUND", &OptionManager::SwitchSE},
                      {"Effect", "エフェクト", "EFFECTS", &OptionManager::SwitchEffect},
                      {"Hint", "ヒント", "HINTS", &OptionManager::SwitchHint},
                      {"Language", "日本語", "JAPANESE", &OptionManager::SwitchLanguage}};
  float y = 220;
  for (const Row& row : rows) {
    Pair(e, root, std::string(row.name) + "Label", {-120, y}, row.jp, row.en, 24, manager->jpObjects, manager->enObjects);
    for (bool on : {true, false}) {
      const std::string name = std::string(row.name) + (on ? "On" : "Off");
      GameObject* b = platform::CreateButton(e, name, root, {on ? 60.0f : 160.0f, y}, {90, 50}, on ? "ON" : "OFF",
                                             Color::Rgb(0x2c5a48));
      auto fn = row.onOff;
      b->GetComponent<platform::Button>()->onClick.AddListener([manager, fn, on] { (manager->*fn)(on); });
    }
    y -= 70;
  }
  Pair(e, root, "AngleLabel", {-120, y}, "角度", "ANGLE", 24, manager->jpObjects, manager->enObjects);
  for (int angle = 0; angle < 3; ++angle) {
    GameObject* b = platform::CreateButton(e, "Angle" + std::to_string(angle), root, {40.0f + 70.0f * angle, y}, {60, 50},
                                           std::to_string(angle == 0 ? 35 : angle == 1 ? 20 : 0) + "°", Color::Rgb(0x2c5a48));
    b->GetComponent<platform::Button>()->onClick.AddListener([manager, angle] { manager->ChangeAngle(angle); });
  }
  Button(e, root, "StopButton", {-110, -290}, "PAUSE", SS6ButtonGame::OPTION, &SS6ButtonGame::OnStop, Color::Rgb(0x4a5a66));
  Button(e, root, "BackButton", {110, -290}, "BACK", SS6ButtonGame::OPTION, &SS6ButtonGame::OnBack);
  GameObject* filter = platform::CreateTouchBlocker(e, "OptionFilter", root, {2000, 3000}, 250);
  filter->SetActive(false);
  manager->filter = filter;
}

}  // namespace reversi::game
