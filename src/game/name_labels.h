#pragma once
// The name labels of the two sides: the person's side, the opponent's side
// (the computer with its level badge, or the second person), and the result
// dialog's label that shows either. Texts follow the language every frame.
#include <vector>

#include "platform/anim2d.h"
#include "platform/object.h"

namespace reversi::game {

using Root = platform::Handle<platform::AnimationRoot>;

class SS6TextPlayer : public platform::Component {
 public:
  Root playerJp;
  Root playerEn;
  Root number;
  void Start() override;
  void Update() override;
};

class SS6TextAI : public platform::Component {
 public:
  Root aiJp;
  Root aiEn;
  std::vector<Root> level;  // badge i for level i + 1
  Root playerJp;
  Root playerEn;
  Root number;
  void Start() override;
  void Update() override;
};

class SS6TextName : public platform::Component {
 public:
  Root aiJp;
  Root aiEn;
  std::vector<Root> level;
  Root playerJp;  // the person against the computer, or the first of two
  Root playerEn;
  Root rivalJp;  // the second of two people
  Root rivalEn;
  std::vector<Root> number;  // number badges
  void Start() override;
  void Update() override;
  // The computer with the badge of level aiLevel + 1.
  void SetTextAI(int aiLevel);
  // A person: number badge playerNo, none for -1 (the person against the computer).
  void SetTextPlayer(int playerNo);

 private:
  bool isStartFrame_ = true;
  bool isAiForceHide_ = true;
  bool isPlayerForceHide_ = true;
  bool isRival_ = false;
};

}  // namespace reversi::game
