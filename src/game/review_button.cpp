#include "game/review_button.h"

#include "game/game_controller.h"
#include "game/holders.h"
#include "game/ss6_button_game.h"
#include "holders/review_subject.h"
#include "platform/ui.h"
#include "screens/review_texts.h"

namespace reversi::game {

using platform::Color;
using platform::GameObject;

void ReviewButton(platform::Engine& e, GameObject* root,
                  std::vector<platform::Handle<GameObject>>& jps,
                  std::vector<platform::Handle<GameObject>>& ens) {
  constexpr platform::Vec2 SIZE{120, 44};
  GameObject* b =
      platform::CreateImage(e, "ReviewButton", root, {-172, 270}, SIZE, Color::Rgb(0x2c5a48), 22);
  b->GetComponent<platform::Image>()->order = 210;
  b->AddComponent<platform::TouchArea>(platform::TouchArea::Space::Canvas, SIZE)->order = 210;
  b->AddComponent<platform::Button>();
  const services::Wording& caption = services::Texts("review.button");
  for (const bool japanese : {true, false}) {
    GameObject* t = platform::CreateText(e, japanese ? "CaptionJp" : "CaptionEn", b, {0, 0},
                                         caption.In(japanese), 18, Color::Rgb(0xffffff));
    t->GetComponent<platform::Text>()->order = 212;
    t->GetComponent<platform::Text>()->style.bold = true;
    (japanese ? jps : ens).emplace_back(t);
  }
  auto* button = b->AddComponent<SS6ButtonGame>();
  button->scene = root->GetComponent<screens::SceneUnload>();
  button->Bind(&SS6ButtonGame::OnReview, SIZE);
}

void SetReviewSubject(const GameController& game) {
  holders::ReviewSubject& subject = *holders::ReviewSubject::Instance();
  subject.start = {};
  subject.moves = *ParseMoveList(game.moves()).value;
  subject.facts =
      games::MatchFacts{game.IsAIMode(), Setting().AILevel(), Setting().IsPrevious(), 0};
  subject.black.clear();
  subject.white.clear();
  subject.fromGamesList = false;
}

}  // namespace reversi::game
