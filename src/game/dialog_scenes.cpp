// The layouts of the dialogs over the game: "Result", "Stop", "Option_Game".
#include <string>

#include "game/dialog_focus.h"
#include "game/game_scene.h"
#include "game/holders.h"
#include "game/name_labels.h"
#include "game/option_manager.h"
#include "game/preferences_holder.h"
#include "game/result_comforts.h"
#include "game/result_manager.h"
#include "game/review_button.h"
#include "game/ss6_button_game.h"
#include "game/ss6_counter.h"
#include "game/stop_manager.h"
#include "platform/anim2d.h"
#include "screens/scene_unload.h"
#include "services/texts.h"

namespace reversi::game {

using platform::Color;
using platform::Engine;
using platform::GameObject;
using platform::Vec2;

namespace {

platform::AnimationRoot* DialogAnim(Engine& e, const std::string& name, GameObject* parent, const std::string& file,
                              Vec2 at, int order) {
  GameObject* o = platform::CreateAnimation(e, name, parent, "game/" + file, at);
  auto* root = o->GetComponent<platform::AnimationRoot>();
  root->order = order;
  return root;
}

GameObject* Dialog(Engine& e, const std::string& name, Vec2 size) {
  GameObject* root = e.CreateObject(name);
  root->AddComponent<screens::SceneUnload>();
  // The dim layer takes every touch that misses the dialog's own buttons.
  platform::CreateShade(e, "Dim", root, {2000, 3000}, Color::Rgb(0x000000, 0.55f), 200);
  GameObject* panel = platform::CreateImage(e, "Panel", root, {0, 0}, size, Color::Rgb(0x123a2e), 24);
  panel->GetComponent<platform::Image>()->order = 201;
  return root;
}

GameObject* Text(Engine& e, GameObject* parent, const std::string& name, Vec2 at,
                 const std::string& text, float size, Color color = Color::Rgb(0xffffff)) {
  GameObject* t = platform::CreateText(e, name, parent, at, text, size, color);
  t->GetComponent<platform::Text>()->order = 212;
  t->GetComponent<platform::Text>()->style.bold = true;  // as the captions over the title
  return t;
}

// A language pair of texts: the Japanese one and the English one.
void Pair(Engine& e, GameObject* parent, const std::string& name, Vec2 at, const std::string& jp,
          const std::string& en, float size, std::vector<platform::Handle<GameObject>>& jps,
          std::vector<platform::Handle<GameObject>>& ens) {
  jps.emplace_back(Text(e, parent, name + "Jp", at, jp, size));
  ens.emplace_back(Text(e, parent, name + "En", at, en, size));
}

// A language pair of texts of the text table.
void Worded(Engine& e, GameObject* parent, const std::string& name, Vec2 at, const char* key,
            float size, std::vector<platform::Handle<GameObject>>& jps,
            std::vector<platform::Handle<GameObject>>& ens) {
  const services::Wording& t = services::Texts(key);
  Pair(e, parent, name, at, t.jp, t.en, size, jps, ens);
}

// A dialog button with its caption (a text key) in both languages, shown by
// the dialog's manager through its language lists.
GameObject* Button(Engine& e, GameObject* parent, const std::string& name, Vec2 at, const char* caption,
                   void (SS6ButtonGame::*handler)(), std::vector<platform::Handle<GameObject>>& jps,
                   std::vector<platform::Handle<GameObject>>& ens,
                   Color color = Color::Rgb(0x2f7bd8)) {
  GameObject* b = platform::CreateImage(e, name, parent, at, {200, 64}, color, 18);
  b->GetComponent<platform::Image>()->order = 210;
  b->AddComponent<platform::TouchArea>(platform::TouchArea::Space::Canvas, Vec2{200, 64})->order = 210;
  b->AddComponent<platform::Button>();
  Worded(e, b, "Caption", {0, 0}, caption, 26, jps, ens);
  auto* game = b->AddComponent<SS6ButtonGame>();
  game->scene = parent->root()->GetComponent<screens::SceneUnload>();
  game->Bind(handler, {200, 64});
  return b;
}

SS6TextName* NameLabel(Engine& e, GameObject* parent, const std::string& name, Vec2 at) {
  GameObject* o = e.CreateObject(name, parent);
  o->localPosition = {at.x, at.y, 0};
  auto* label = o->AddComponent<SS6TextName>();
  auto text = [&](const std::string& n, const std::string& t) {
    platform::AnimationRoot* root = Label(e, n, o, {0, 0}, t, 26, "#ffffff");
    root->order = 214;
    root->Hide(true);  // until the dialog's manager names the side
    return root;
  };
  label->aiJp = text("AiJp", services::Texts("game.computer").jp);
  label->aiEn = text("AiEn", services::Texts("game.computer").en);
  label->playerJp = text("PlayerJp", services::Texts("game.you").jp);
  label->playerEn = text("PlayerEn", services::Texts("game.you").en);
  label->rivalJp = text("RivalJp", services::Texts("game.rival").jp);
  label->rivalEn = text("RivalEn", services::Texts("game.rival").en);
  for (int level = 1; level <= 12; ++level) {
    label->level.push_back(text("Level" + std::to_string(level),
                                services::Texts("common.level").jp + std::to_string(level)));
    label->level.back()->object().localPosition = {0, -30, 0};
  }
  for (int player = 1; player <= 2; ++player) {
    label->number.push_back(text("Number" + std::to_string(player),
                                 services::Texts(player == 1 ? "game.player1" : "game.player2").jp));
    label->number.back()->object().localPosition = {0, -30, 0};
  }
  return label;
}

using Languages = std::vector<platform::Handle<GameObject>>;

// A row's label, left-aligned at the dialog's left margin as over the title.
void RowLabel(Engine& e, GameObject* parent, const std::string& name, float y, const char* key,
              Languages& jps, Languages& ens) {
  Worded(e, parent, name, {-215, y}, key, 24, jps, ens);
  for (Languages* list : {&jps, &ens})
    list->back()->GetComponent<platform::Text>()->style.align = platform::TextStyle::Align::Left;
}

// One choice of a group: a dark pill that lights up while chosen.
platform::Toggle* ChoiceButton(Engine& e, GameObject* parent, const std::string& name, Vec2 at,
                               Vec2 size, const char* caption, Languages& jps, Languages& ens) {
  GameObject* o = platform::CreateImage(e, name, parent, at, size, Color::Rgb(0x0b2a21), size.y / 2);
  o->GetComponent<platform::Image>()->order = 210;
  o->AddComponent<platform::TouchArea>(platform::TouchArea::Space::Canvas, size)->order = 210;
  auto* toggle = o->AddComponent<platform::Toggle>();
  GameObject* lit = platform::CreateImage(e, "Chosen", o, {0, 0}, size, Color::Rgb(0xf2c14e), size.y / 2);
  lit->GetComponent<platform::Image>()->order = 211;
  toggle->checkmark = lit;
  lit->SetActive(false);
  Worded(e, o, "Caption", {0, 0}, caption, 22, jps, ens);
  return toggle;
}

// A row of choices at height y, right of the row's label; names are the
// row's name followed by each choice's suffix (HintOn, HintOff, Angle0...).
OptionChoice* Choices(Engine& e, GameObject* parent, const std::string& row, float y,
                      const std::vector<std::pair<std::string, const char*>>& choices, float width,
                      Languages& jps, Languages& ens) {
  GameObject* o = e.CreateObject(row + "Choice", parent);
  auto* group = o->AddComponent<OptionChoice>();
  const float step = width + 12;
  float x = 170 - step * static_cast<float>(choices.size() - 1);
  for (const auto& [suffix, caption] : choices) {
    group->toggles.emplace_back(
        ChoiceButton(e, parent, row + suffix, {x, y}, {width, 50}, caption, jps, ens));
    x += step;
  }
  group->Bind();
  return group;
}

// The final board behind the result: a small button lowers the dialog, and
// the button again or a tap anywhere brings it back.
void BoardViewButtons(Engine& e, GameObject* root, ResultManager& manager) {
  platform::Handle<ResultManager> self(&manager);
  GameObject* view = platform::CreateImage(e, "BoardButton", root, {172, 270}, {120, 44},
                                           Color::Rgb(0x2c5a48), 22);
  view->GetComponent<platform::Image>()->order = 210;
  view->AddComponent<platform::TouchArea>(platform::TouchArea::Space::Canvas, Vec2{120, 44})
      ->order = 210;
  view->AddComponent<platform::Button>()->onClick.AddListener([self] {
    if (ResultManager* m = self.get()) m->ShowBoard(!m->showsBoard());
  });
  Worded(e, view, "Caption", {0, 0}, "game.board", 18, manager.jpObjects, manager.enObjects);
  GameObject* dim = root->FindChild("Dim");
  manager.dim = dim;
  dim->AddComponent<platform::Button>()->onClick.AddListener([self] {
    if (ResultManager* m = self.get(); m && m->showsBoard()) m->ShowBoard(false);
  });
}

// A row of two choices for a flag of storage/preferences.json; the first
// choice sets it to `first`.
void PreferenceRow(Engine& e, GameObject* root, const std::string& name, float y, const char* label,
                   std::vector<std::pair<std::string, const char*>> choices, bool data::Preferences::*flag,
                   bool first, Languages& jps, Languages& ens) {
  RowLabel(e, root, name + "Label", y, label, jps, ens);
  OptionChoice* choice = Choices(e, root, name, y, choices, 100, jps, ens);
  choice->Select(Preferences().*flag == first ? 0 : 1);
  choice->onChoose = [flag, first](int index) {
    data::Preferences p = Preferences();
    p.*flag = (index == 0) == first;
    SetPreferences(p);
  };
}

// The desktop build's own rows: the pace and the board's coordinates.
void PreferenceRows(Engine& e, GameObject* root, float y, Languages& jps, Languages& ens) {
  PreferenceRow(e, root, "Pace", y, "option.pace", {{"Normal", "option.pace.normal"}, {"Quick", "option.pace.quick"}},
                &data::Preferences::quickPace, false, jps, ens);
  PreferenceRow(e, root, "Coordinates", y - 78, "option.coordinates", {{"On", "option.on"}, {"Off", "option.off"}},
                &data::Preferences::coordinates, true, jps, ens);
}

}  // namespace

void BuildResult(Engine& e) {
  GameObject* root = Dialog(e, "ResultDialog", {480, 600});
  auto* manager = root->AddComponent<ResultManager>();
  GameObject* headline = e.CreateObject("Headline", root);
  headline->localPosition = {0, 215, 0};
  // The options cannot change while the result shows (the game screen's
  // buttons are off): the headline is made in the language of the moment.
  const bool japanese = Option().IsLanguageJapanese();
  DialogAnim(e, "Win", headline, japanese ? "result_win.json" : "result_win_en.json", {0, 0}, 220);
  manager->win = headline->AddComponent<SS6ControllerResult>();
  GameObject* drawObject = e.CreateObject("Draw", root);
  drawObject->localPosition = {0, 215, 0};
  DialogAnim(e, "DrawRoot", drawObject, japanese ? "result_draw.json" : "result_draw_en.json", {0, 0}, 220);
  manager->draw = drawObject->AddComponent<SS6ControllerResult>();
  // Confetti falls behind the texts, over the panel.
  for (int i = 0; i < 3; ++i) {
    GameObject* c = e.CreateObject("Confetti" + std::to_string(i), root);
    DialogAnim(e, "Root", c, "confetti" + std::to_string(i) + ".json", {0, 0}, 205);
    platform::Handle<SS6ControllerResult> part = c->AddComponent<SS6ControllerResult>();
    manager->win->confetti.push_back(part);
    manager->draw->confetti.push_back(part);
  }
  // The winner's row above the loser's: disc icon, name, disc count.
  constexpr float WIN_Y = 105;
  constexpr float LOSE_Y = 20;
  GameObject* rows = platform::CreateImage(e, "Rows", root, {0, (WIN_Y + LOSE_Y) / 2}, {420, 170},
                                           Color::Rgb(0x0b2a21, 0.8f), 18);
  rows->GetComponent<platform::Image>()->order = 206;
  manager->nameWin = NameLabel(e, root, "NameWin", {-30, WIN_Y});
  manager->nameLos = NameLabel(e, root, "NameLos", {-30, LOSE_Y});
  auto icon = [&](const std::string& name, const std::string& file, Vec2 at, float scale) {
    GameObject* o = e.CreateObject(name, root);
    platform::AnimationRoot* picture = DialogAnim(e, "Root", o, file, at, 215);
    picture->object().localScale = {scale, scale, 1};
    picture->Play(0);
    return o->AddComponent<SS6ControllerResult>();
  };
  manager->iconLB = icon("IconLB", "icon_black.json", {-165, WIN_Y}, 1.25f);
  manager->iconLW = icon("IconLW", "icon_white.json", {-165, WIN_Y}, 1.25f);
  manager->iconSB = icon("IconSB", "icon_black.json", {-165, LOSE_Y}, 0.9f);
  manager->iconSW = icon("IconSW", "icon_white.json", {-165, LOSE_Y}, 0.9f);
  auto counter = [&](const std::string& name, float y) {
    GameObject* o = e.CreateObject(name, root);
    o->localPosition = {150, y, 0};
    auto* c = o->AddComponent<SS6Counter>();
    for (int i = 0; i < 2; ++i) c->number.push_back(DialogAnim(e, "Digit" + std::to_string(i), o, "digits.json", {14.0f - 28.0f * i, 0}, 215));
    return c;
  };
  manager->textWin = counter("TextWin", WIN_Y);
  manager->textLos = counter("TextLos", LOSE_Y);
  auto pointText = [&](const std::string& name, float y) {
    return Text(e, root, name, {0, y}, "", 24, Color::Rgb(0xffe9a0))->GetComponent<platform::Text>();
  };
  manager->getPointJp = pointText("GetPointJp", -80);
  manager->getPointEn = pointText("GetPointEn", -80);
  manager->currentPointJp = pointText("CurrentPointJp", -115);
  manager->currentPointEn = pointText("CurrentPointEn", -115);
  manager->jpObjects.emplace_back(&manager->getPointJp->object());
  manager->jpObjects.emplace_back(&manager->currentPointJp->object());
  manager->enObjects.emplace_back(&manager->getPointEn->object());
  manager->enObjects.emplace_back(&manager->currentPointEn->object());
  auto& jps = manager->jpObjects;
  auto& ens = manager->enObjects;
  Button(e, root, "TitleButton", {-110, -185}, "game.title", &SS6ButtonGame::OnTitle, jps, ens, Color::Rgb(0x4a5a66));
  Button(e, root, "RetryButton", {110, -185}, "game.retry", &SS6ButtonGame::OnRetry, jps, ens);
  manager->registButton =
      Button(e, root, "RegistButton", {0, -255}, "game.regist", &SS6ButtonGame::OnRegist, jps, ens, Color::Rgb(0xc58a12));
  manager->emptiesJp = pointText("EmptiesJp", -45);
  manager->emptiesEn = pointText("EmptiesEn", -45);
  jps.emplace_back(&manager->emptiesJp->object());
  ens.emplace_back(&manager->emptiesEn->object());
  manager->panel = root->FindChild("Panel");
  BoardViewButtons(e, root, *manager);
  // Already on the first drawn frame.
  manager->DisplayIcons();
  ReviewButton(e, root, jps, ens);
  AddResultComforts(e, root);
  AddDialogFocus(root);
  ShowLanguage(jps, ens);
}

void BuildStop(Engine& e) {
  GameObject* root = Dialog(e, "StopDialog", {420, 380});
  auto* manager = root->AddComponent<StopManager>();
  auto& jps = manager->jpObjects;
  auto& ens = manager->enObjects;
  Worded(e, root, "StopTitle", {0, 130}, "game.pause", 40, jps, ens);
  Button(e, root, "BackButton", {0, 40}, "common.back", &SS6ButtonGame::OnBack, jps, ens,
         Color::Rgb(0x4a5a66));
  Button(e, root, "RetryButton", {0, -40}, "game.retry", &SS6ButtonGame::OnRetry, jps, ens,
         Color::Rgb(0x2f7bd8));
  Button(e, root, "TitleButton", {0, -120}, "game.title", &SS6ButtonGame::OnTitle, jps, ens,
         Color::Rgb(0x2c5a48));
  AddDialogFocus(root);
  ShowLanguage(jps, ens);
}

void BuildOptionGame(Engine& e) {
  GameObject* root = Dialog(e, "OptionDialog", {480, 820});
  auto* manager = root->AddComponent<OptionManager>();
  Languages& jps = manager->jpObjects;
  Languages& ens = manager->enObjects;
  // The wording and the order of the title's option dialog.
  Worded(e, root, "OptionTitle", {0, 350}, "option.title", 36, jps, ens);
  platform::Handle<OptionManager> self(manager);
  struct Row {
    const char* name;
    const char* label;
    platform::Handle<OptionChoice> OptionManager::*choice;
    void (OptionManager::*onOff)(bool);
  };
  const Row rows[] = {
      {"BGM", "option.bgm", &OptionManager::bgmButton, &OptionManager::SwitchBGM},
      {"SE", "option.se", &OptionManager::seButton, &OptionManager::SwitchSE},
      {"Effect", "option.effect", &OptionManager::effectButton, &OptionManager::SwitchEffect},
      {"Hint", "option.hint", &OptionManager::hintButton, &OptionManager::SwitchHint}};
  float y = 275;
  for (const Row& row : rows) {
    RowLabel(e, root, std::string(row.name) + "Label", y, row.label, jps, ens);
    OptionChoice* choice =
        Choices(e, root, row.name, y, {{"On", "option.on"}, {"Off", "option.off"}}, 100, jps, ens);
    auto fn = row.onOff;
    choice->onChoose = [self, fn](int index) {
      if (OptionManager* m = self.get()) (m->*fn)(index == 0);
    };
    manager->*row.choice = choice;
    y -= 78;
  }
  RowLabel(e, root, "AngleLabel", y, "option.angle", jps, ens);
  OptionChoice* angle = Choices(
      e, root, "Angle", y, {{"0", "option.angle0"}, {"1", "option.angle1"}, {"2", "option.angle2"}},
      72, jps, ens);
  angle->onChoose = [self](int index) {
    if (OptionManager* m = self.get()) m->ChangeAngle(index);
  };
  manager->angleButton = angle;
  y -= 78;
  RowLabel(e, root, "LanguageLabel", y, "option.language", jps, ens);
  OptionChoice* language =
      Choices(e, root, "Language", y, {{"On", "option.japanese"}, {"Off", "option.english"}}, 100,
              jps, ens);
  language->onChoose = [self](int index) {
    if (OptionManager* m = self.get()) m->SwitchLanguage(index == 0);
  };
  manager->languageButton = language;
  PreferenceRows(e, root, y - 78, jps, ens);
  Button(e, root, "StopButton", {-110, -350}, "game.pause", &SS6ButtonGame::OnStop, manager->jpObjects,
         manager->enObjects, Color::Rgb(0x4a5a66));
  Button(e, root, "BackButton", {110, -350}, "common.back", &SS6ButtonGame::OnBack, manager->jpObjects,
         manager->enObjects);
  GameObject* filter = platform::CreateTouchBlocker(e, "OptionFilter", root, {2000, 3000}, 250);
  filter->SetActive(false);
  manager->filter = filter;
  AddDialogFocus(root);
  ShowLanguage(manager->jpObjects, manager->enObjects);
}

}  // namespace reversi::game
