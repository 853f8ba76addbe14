#pragma once
// The static evaluation: for the stage (TurnCount - 1) / 4, the single-
// precision sum of 42 pattern weights (black's view) plus the weights of one
// colour's mobility count and fix-disc count.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ai/board.h"
#include "ai/weights.h"

namespace reversi::ai {

class EvaluateFunction {
 public:
  static constexpr int TABLE_SIZE = 44;
  static constexpr int STAGE_COUNT = 15;

  // Loads the resource `filename` ("Book/test"); throws WeightFileError when
  // it is missing or shorter than the layout.
  EvaluateFunction(const std::string& filename, const Board& board);
  // The same from bytes already read (a file of the learning tool, a test's
  // synthetic file); throws WeightFileError when they are short.
  EvaluateFunction(const WeightSource& source, const Board& board);

  EvaluateFunction(const EvaluateFunction&) = delete;
  EvaluateFunction& operator=(const EvaluateFunction&) = delete;

  static int Stage(int turnCount) { return (turnCount - 1) / 4; }  // truncates: 0 -> 0

  float EvaluateByPuttern() const {
    const std::array<const float*, TABLE_SIZE>& t = evaluationTable[Stage(board.TurnCount())];
    const Board& b = board;
    float sum = 0.0f;
    sum += t[0][b.GetHorizontalPuttern(1)];
    sum += t[1][b.GetHorizontalPuttern(2)];
    sum += t[2][b.GetHorizontalPuttern(3)];
    sum += t[3][b.GetHorizontalPuttern(4)];
    sum += t[4][b.GetHorizontalPuttern(5)];
    sum += t[5][b.GetHorizontalPuttern(6)];
    sum += t[6][b.GetVerticalPuttern(1)];
    sum += t[7][b.GetVerticalPuttern(2)];
    sum += t[8][b.GetVerticalPuttern(3)];
    sum += t[9][b.GetVerticalPuttern(4)];
    sum += t[10][b.GetVerticalPuttern(5)];
    sum += t[11][b.GetVerticalPuttern(6)];
    for (int i = 2; i <= 8; ++i) sum += t[10 + i][b.GetDiagUptoPuttern(i)];
    for (int i = 2; i <= 8; ++i) sum += t[17 + i][b.GetDiagDowntoPuttern(i)];
    sum += t[26][b.GetEdge2XTop()];
    sum += t[27][b.GetEdge2XBottom()];
    sum += t[28][b.GetEdge2XLeft()];
    sum += t[29][b.GetEdge2XRight()];
    sum += t[30][b.GetCorner2x5TopLeftHorizontal()];
    sum += t[31][b.GetCorner2x5TopLeftVertical()];
    sum += t[32][b.GetCorner2x5BottomRightHorizontal()];
    sum += t[33][b.GetCorner2x5BottomRightVertical()];
    sum += t[34][b.GetCorner2x5BottomLeftHorizontal()];
    sum += t[35][b.GetCorner2x5BottomLeftVertical()];
    sum += t[36][b.GetCorner2x5TopRightHorizontal()];
    sum += t[37][b.GetCorner2x5TopRightVertical()];
    sum += t[38][b.GetTriangleTopLeft()];
    sum += t[39][b.GetTriangleBottomRight()];
    sum += t[40][b.GetTriangleBottomLeft()];
    sum += t[41][b.GetTriangleTopRight()];
    return sum;
  }
  float EvaluateByMobility(bool isBlack) const {
    const int m = isBlack ? board.CountMobilityBlack() : board.CountMobilityWhite();
    return evaluationTable[Stage(board.TurnCount())][42][m];
  }
  float EvaluateByFix(bool isBlack) const {
    const int f = isBlack ? board.CountFixBlack() : board.CountFixWhite();
    return evaluationTable[Stage(board.TurnCount())][43][f];
  }

  // Weight table of a slot (shared by the slots of one family).
  const float* Table(int stage, int slot) const { return evaluationTable[stage][slot]; }
  const Board& GetBoard() const { return board; }

 private:
  float ReadFloat();
  void InitEvaluation();

  const Board& board;
  std::vector<std::uint8_t> rawData;  // released after InitEvaluation
  std::size_t pointer = 0;
  std::vector<float> weights_;  // every family table of every stage, in file order
  std::array<std::array<const float*, TABLE_SIZE>, STAGE_COUNT> evaluationTable{};
};

}  // namespace reversi::ai
