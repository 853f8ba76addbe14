#pragma once
// The board of the game screen: 64 squares, the discs with their placement
// and flip animations, sounds and bursts, the marks (legal moves, flip guide,
// stable discs, emphasised squares), and the placing and starting of the
// tactic cut-ins. It shows what the match controller tells it and never
// reads the game board.
#include <array>
#include <vector>

#include "platform/engine.h"
#include "rules/position_list.h"
#include "services/singleton.h"
#include "tactics/tactics_types.h"

namespace reversi::game {

class BoardTouch;
class FixEffectController;
class SS6CutInSmall;
class SS6CutInLarge;

class BoardController : public services::SingletonComponent<BoardController> {
 public:
  static constexpr const char* STONE_NAME = "Reversi_Stone(Clone)";
  static constexpr const char* WAVE_POINT = "Eff_Wave_Pos";
  static constexpr double FLIP_STEP_SECONDS = 0.1;
  static constexpr float DIAGONAL = 1.4142135f;
  // Height of the small cut-in above its square, by viewing angle.
  static float SmallCutInHeight(int angleNo);

  platform::Template objStone;
  platform::Template objLocalPos;
  platform::Template effectPutStone;
  platform::Template effectGuideBlack;
  platform::Template effectGuideWhite;
  platform::Template effectFlipStoneBlack;
  platform::Template effectFlipStoneWhite;
  platform::Template effectFlipWave;
  platform::Template effectEmphasize;
  platform::Handle<SS6CutInSmall> smallTacticsJp;
  platform::Handle<SS6CutInSmall> smallTacticsEn;
  platform::Handle<SS6CutInLarge> largeTacticsJp;
  platform::Handle<SS6CutInLarge> largeTacticsEn;
  float boardScale = 0.4f;

  void Start() override;

  // ---- immediate marks
  void SetMobilityEffect(const OptionalPositions& mobilityPositions);
  void ClearMobilityEffect();
  void MobilityEffectOn();
  void SetFlipGuide(const PositionList& flipPositions, bool isBlack);
  void ClearFlipGuide();
  void FixEffectOn();
  platform::GameObject* GetChildStone(int row, int col) const;

  // ---- timed sequences for the animation queue
  platform::Sequence InitStoneAnimation();
  platform::Sequence PutStoneAnimation(int row, int col, bool isBlack, bool playSE);
  platform::Sequence FlipStoneAnimationWithEffect(int row, int col, PositionList flipPositions,
                                                  bool isBlack);
  platform::Sequence FixStoneAnimation(OptionalPositions fixBlack, OptionalPositions fixWhite);
  platform::Sequence CutInSmallAnimation(int row, int col, tactics::CutInInfo info);
  platform::Sequence CutInLargeAnimation(tactics::CutInInfo info);

  // The parts of the flip wave.
  void FlipStoneWithEffect(int row, int col, int flipCount, int rotateY, bool isBlack);
  platform::Sequence FlipStoneAnimation(int row, int col, float distance, bool isBlack);

  platform::Vec3 SquareLocalPosition(int row, int col) const;
  platform::GameObject* Square(int row, int col) const;
  BoardTouch* Touch(int row, int col) const;
  FixEffectController* Fix(int row, int col) const;
  int discSequenceCount() const { return discSequenceCount_; }
  size_t guideCount() const { return guideEffects_.size(); }
  // Seconds of frame time from the start of the latest flip wave to each
  // flip's start, by square number (-1: not flipped in it); for tests.
  const std::array<double, 64>& lastFlipDelays() const { return lastFlipDelays_; }
  int lastWaveCount() const { return lastWaveCount_; }

 private:
  void BuildSquares();
  void CreateEmphasis(const OptionalPositions& squares);
  platform::Sequence WaitDiscs();

  std::array<platform::Handle<platform::GameObject>, 64> arrayLocalPos_;
  std::array<platform::Handle<FixEffectController>, 64> fixControllers_;
  std::vector<platform::Handle<platform::GameObject>> guideEffects_;
  int discSequenceCount_ = 0;
  bool built_ = false;
  double waveStart_ = 0;
  std::array<double, 64> lastFlipDelays_{};
  int lastWaveCount_ = 0;
};

}  // namespace reversi::game
