#pragma once
// The start, pass and end panels of the game screen and the general panel
// with a fade-in and a fade-out. Every text exists in Japanese and English;
// each frame the panel shows the one of the language option, and neither
// while its texts are forced hidden.
#include "platform/anim2d.h"
#include "platform/object.h"
#include "platform/ui.h"

namespace reversi::game {

using RootHandle = platform::Handle<platform::AnimationRoot>;

// The language rule shared by the panels with texts.
class TextPanel : public platform::Component {
 public:
  RootHandle textJp;
  RootHandle textEn;
  bool isTextForceHide = false;
  void Update() override;
  bool IsAnimating() const { return isAnimating_; }

 protected:
  // Registers the end callback on both texts: it clears isAnimating.
  void WatchTextEnd();
  bool isAnimating_ = false;
};

class SS6InformationStart : public TextPanel {
 public:
  enum AnimState { IN = 0, OUT = 1 };
  RootHandle effect;
  RootHandle back;
  void Start() override;
  platform::Sequence Display();
};

// Whose turn a pass skips: the person or the computer, or a colour between two people.
enum class Passer { PERSON, COMPUTER, BLACK, WHITE };

class SS6InformationPass : public TextPanel {
 public:
  enum AnimState { DISPLAY = 0 };
  RootHandle back;
  platform::Handle<platform::Text> who;  // says whose turn is skipped
  void Start() override;
  void Update() override;
  platform::Sequence Display(Passer passer);
  // The line under "PASS" in either language.
  static const std::string& WhoText(Passer passer, bool japanese);

 private:
  Passer passer_ = Passer::PERSON;
};

class SS6InformationEnd : public TextPanel {
 public:
  enum AnimState { DISPLAY = 0 };
  RootHandle effect1;
  RootHandle effect2;
  RootHandle effect3;
  RootHandle back;
  void Start() override { Hide(); }
  // Off again (a match reopened after its end).
  void Hide();
  platform::Sequence Display(float delay);
};

class SS6Information : public platform::Component {
 public:
  enum AnimState { FADE_IN = 0, FADE_OUT = 1 };
  RootHandle ssRoot;
  void Start() override;
  platform::Sequence EffectOn();
  platform::Sequence EffectOff();

 private:
  bool isAnimating_ = false;
};

}  // namespace reversi::game
