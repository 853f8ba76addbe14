#pragma once
// The computer player's search board: the grid plus a base-3 index for every
// row, column and diagonal (first cell = most significant digit, NONE 0,
// BLACK 1, WHITE 2), so that legal moves, flips and evaluation patterns are
// table look-ups. PutStone records its line entries on seven stacks and Undo
// restores every field bit for bit.
#include <array>
#include <bit>
#include <cstdint>
#include <memory>
#include <optional>

#include "rules/stone.h"

namespace reversi::ai {

// A list of square numbers (row * 8 + col) stored inline, in the order found.
class SquareList {
 public:
  static constexpr int CAPACITY = 64;
  void push_back(int square) { items_[count_++] = static_cast<std::uint8_t>(square); }
  int size() const { return count_; }
  bool empty() const { return count_ == 0; }
  int operator[](int i) const { return items_[i]; }
  void Set(int i, int square) { items_[i] = static_cast<std::uint8_t>(square); }
  void clear() { count_ = 0; }
  const std::uint8_t* begin() const { return items_.data(); }
  const std::uint8_t* end() const { return items_.data() + count_; }
  friend bool operator==(const SquareList& a, const SquareList& b) {
    if (a.count_ != b.count_) return false;
    for (int i = 0; i < a.count_; ++i) {
      if (a.items_[i] != b.items_[i]) return false;
    }
    return true;
  }

 private:
  // Left uninitialised past count_: the search makes a list at every node.
  std::array<std::uint8_t, CAPACITY> items_;
  int count_ = 0;
};

// Array of square numbers, or none (no array) when nothing was found.
using OptionalSquares = std::optional<SquareList>;

// A stack of at most 64 entries (a game has at most 60 moves).
template <typename T>
class FixedStack {
 public:
  void Push(T value) { items_[size_++] = value; }
  T& PushSlot() { return items_[size_++]; }  // pushes an entry to be filled in place
  T Pop() { return items_[--size_]; }
  const T& Top() const { return items_[size_ - 1]; }
  int Count() const { return size_; }
  bool Empty() const { return size_ == 0; }
  void Clear() { size_ = 0; }
  const T& operator[](int i) const { return items_[i]; }

 private:
  std::array<T, 64> items_{};
  int size_ = 0;
};

class Board {
 public:
  static constexpr int SIZE = 8;
  static constexpr int DIAG_BEGIN = 2;
  static constexpr int INIT_WHITE_BLACK = 189;
  static constexpr int INIT_BLACK_WHITE = 135;
  static constexpr int INIT_DIAG_BLACK = 27;
  static constexpr int INIT_DIAG_BLACK2 = 108;
  static constexpr int INIT_DIAG_WHITE = 54;
  static constexpr int INIT_DIAG_WHITE2 = 216;
  static constexpr int UPPER_POWER3 = 11;
  static constexpr int LINE_PATTERNS = 6561;  // 3^8

  // Builds the tables, then the start position with black to move.
  Board();

  // --- position, move and undo -------------------------------------------
  void InitReversi();
  void InitBoard();
  void InitIndex();
  void ClearStack();

  // Plays a legal move of the side to move (not checked), including the
  // opponent's pass and the end of the game.
  void PutStone(int row, int col);
  void Undo();
  // The same two operations exactly as the text words them: every touched
  // line recomputed from the grid with SetIndexByBoard, and the pass test by
  // a full GetMobility. The slow reference that PutStone/Undo are tested
  // against (PutStone updates the indices digit by digit instead).
  void PutStoneLiteral(int row, int col);
  void UndoLiteral();

  void SetIndexByBoard(int rowFrom, int rowTo, int colFrom, int colTo, int iFrom, int iTo,
                       int jFrom, int jTo);
  void SetIndexByBoard();
  void SetHorizontalByBoard(int row);
  void SetVerticalByBoard(int col);
  void SetDiagUptoByBoard(int i);
  void SetDiagDowntoByBoard(int i);

  void InitBlankTable();
  OptionalSquares GetMobility() const;
  OptionalSquares GetMobilityFromBlankTable() const;
  int CountMobilityFromBlankTable() const;
  int GetMobilityLast() const;
  int FlipCount(int row, int col) const;
  int CountBlackStone() const;
  int CountWhiteStone() const;

  // Sets up an arbitrary position as if reached by play: grid, indices,
  // counts, TurnCount = discs - 4, the side to move as given, IsFinished when
  // neither side can move, empty stacks. blankTable is left as it was.
  void SetPosition(const std::array<Stone, 64>& squares, bool isBlackTurn);

  // --- patterns, fix discs, mobility -------------------------------------
  int GetHorizontalPuttern(int row) const { return horizontal[row]; }
  int GetVerticalPuttern(int col) const { return vertical[col]; }
  int GetDiagUptoPuttern(int i) const { return diagUpto[i]; }
  int GetDiagDowntoPuttern(int i) const { return diagDownto[i]; }

  int GetEdge2XTop() const { return 9 * horizontal[0] + 3 * Digit(1, 1) + Digit(1, 6); }
  int GetEdge2XBottom() const { return 9 * horizontal[7] + 3 * Digit(6, 1) + Digit(6, 6); }
  int GetEdge2XLeft() const { return 9 * vertical[0] + 3 * Digit(1, 1) + Digit(6, 1); }
  int GetEdge2XRight() const { return 9 * vertical[7] + 3 * Digit(1, 6) + Digit(6, 6); }

  int GetCorner2x5TopLeftHorizontal() const { return Corner(horizontal[0], horizontal[1]); }
  int GetCorner2x5TopLeftVertical() const { return Corner(vertical[0], vertical[1]); }
  int GetCorner2x5BottomRightHorizontal() const {
    return Corner(Sym(horizontal[7]), Sym(horizontal[6]));
  }
  int GetCorner2x5BottomRightVertical() const { return Corner(Sym(vertical[7]), Sym(vertical[6])); }
  int GetCorner2x5BottomLeftHorizontal() const { return Corner(horizontal[7], horizontal[6]); }
  int GetCorner2x5BottomLeftVertical() const { return Corner(Sym(vertical[0]), Sym(vertical[1])); }
  int GetCorner2x5TopRightHorizontal() const {
    return Corner(Sym(horizontal[0]), Sym(horizontal[1]));
  }
  int GetCorner2x5TopRightVertical() const { return Corner(vertical[7], vertical[6]); }

  int GetTriangleTopLeft() const {
    return Triangle(Digit(0, 0), Digit(1, 0), Digit(0, 1), diagUpto[0], diagUpto[1]);
  }
  int GetTriangleBottomRight() const {
    return Triangle(Digit(7, 7), Digit(7, 6), Digit(6, 7), diagUpto[10], diagUpto[9]);
  }
  int GetTriangleBottomLeft() const {
    return Triangle(Digit(7, 0), Digit(6, 0), Digit(7, 1), diagDownto[0], diagDownto[1]);
  }
  int GetTriangleTopRight() const {
    return Triangle(Digit(0, 7), Digit(0, 6), Digit(1, 7), diagDownto[10], diagDownto[9]);
  }

  int NormalizeHorizontalOrVertical(int puttern) const;
  int NormalizeDiagonal(int puttern, int i) const;
  int NormalizeEdge2X(int puttern) const;
  int NormalizeTriangle(int puttern) const;

  int CountFixBlack() const;
  int CountFixWhite() const;
  int CountMobilityBlack() const { return CountMobilityOf(0); }
  int CountMobilityWhite() const { return CountMobilityOf(1); }

  // --- State ---------------------------------------------------------------
  int BlackCount() const { return blackCount_; }
  int WhiteCount() const { return whiteCount_; }
  int TurnCount() const { return turnCount_; }
  bool IsBlackTurn() const { return isBlackTurn_; }
  bool IsFinished() const { return isFinished_; }
  Stone NextStone() const { return nextStone; }
  Stone WaitStone() const { return waitStone; }
  Stone GetStone(int row, int col) const { return board[row * 8 + col]; }
  const std::array<int, 8>& Horizontal() const { return horizontal; }
  const std::array<int, 8>& Vertical() const { return vertical; }
  int DiagUpto(int i) const { return diagUpto[i]; }
  int DiagDownto(int i) const { return diagDownto[i]; }
  const SquareList& BlankTable() const { return blankTable; }
  int StackCount() const { return stack_.Count(); }
  // The top entry of the seven stacks (the last move played).
  struct StackEntry {
    int row, col, horizontal, vertical, diagUpto, diagDownto;
    bool isBlack;
  };
  StackEntry LastStackEntry() const {
    const MoveRecord& m = stack_.Top();
    return {m.row, m.col, m.horizontal, m.vertical, m.diagUpto, m.diagDownto, m.isBlack};
  }

  // Tables (read-only once built).
  int MobilityTable(int k, int p, int q) const { return tables_->mobility[k][p][q]; }
  int SymmetryTable(int p) const { return tables_->symmetry[p]; }
  int InverseTable(int p) const { return tables_->inverse[p]; }
  int FixBlackTable(int p) const { return tables_->fixBlack[p]; }
  int ThreePowers(int i) const { return threePowers[i]; }

  // The legal move test for colour index k (0 black, 1 white).
  // It reads the legal mask of each line (bit q set when the move table's
  // entry at q is greater than 0): 13 KB that stay in the first-level cache,
  // where the move table itself has 105 KB.
  bool IsLegal(int k, int square) const {
    const SquareInfo& s = SQUARES[square];
    const std::uint8_t* m = tables_->legal[k];
    return (((m[horizontal[s.row]] | m[diagUpto[s.up] * s.upWiden] |
              m[diagDownto[s.down] * s.downWiden]) >>
             s.col) |
            (m[vertical[s.col]] >> s.row)) &
           1;
  }
  // Fast forms used by the search: the same lists written into `out`
  // (cleared first); the result is the count.
  int GetMobilityInto(SquareList& out) const;
  int GetMobilityFromBlankTableInto(SquareList& out) const;
  // Search-side move by square number (same as PutStone(square / 8, square % 8)).
  void PutSquare(int square);
  // PutSquare, CountMobilityFromBlankTable, Undo in one: the number of moves
  // the side to move after `square` has among the blank table's squares.
  int CountMobilityAfter(int square);
  // The line-index part of a position (no grid, no stacks): enough for
  // legal moves, flips, passes and disc counts. The exact search plays its
  // last plies on copies of it (copy and play instead of play and undo);
  // its indices are those of the board after the same moves.
  struct LineState {
    std::array<int, 8> horizontal;
    std::array<int, 8> vertical;
    std::array<int, 12> diagUpto;  // 11 diagonals + the spare slot
    std::array<int, 12> diagDownto;
    std::uint64_t empty;
    std::uint64_t black;
    int blackCount, whiteCount, turnCount;
    bool isBlackTurn, isFinished;
  };
  LineState Lines() const {
    return {horizontal,  vertical,    diagUpto,   diagDownto,   empty_,     black_,
            blackCount_, whiteCount_, turnCount_, isBlackTurn_, isFinished_};
  }
  bool IsLegalIn(const LineState& st, int k, int square) const {
    const SquareInfo& s = SQUARES[square];
    const std::uint8_t* m = tables_->legal[k];
    return (((m[st.horizontal[s.row]] | m[st.diagUpto[s.up] * s.upWiden] |
              m[st.diagDownto[s.down] * s.downWiden]) >>
             s.col) |
            (m[st.vertical[s.col]] >> s.row)) &
           1;
  }
  // Plays the move of st's side to move as PutStone does (with the pass and
  // the end of the game); TURN false leaves the turn with the mover.
  template <bool TURN = true>
  void PlayIn(LineState& st, int square) const;
  int FlipCountIn(const LineState& st, int square) const;
  int CountLegalIn(const LineState& st, int k) const {
    int n = 0;
    for (std::uint64_t e = st.empty; e; e &= e - 1) n += IsLegalIn(st, k, std::countr_zero(e));
    return n;
  }

  // The position after st's side to move plays `square` when `other` is the
  // only other empty square, computed from the four lines through `other`
  // without playing the move: whether the game is then over, who is to move,
  // the disc counts, and how many discs the side to move would flip at
  // `other`. The exact search uses it for its last two plies.
  struct LastSquareChild {
    bool finished;
    bool blackToMove;
    int blackCount;
    int whiteCount;
    int flipsAtLast;
  };
  LastSquareChild AfterMoveWithOneLeft(const LineState& st, int square, int other) const;
  std::uint64_t EmptySquares() const { return empty_; }
  bool BlankTableCoversAllEmpties() const { return BlankTableCoversEmpties(); }

  // Whether two boards hold the same state (grid, indices, counts, turn,
  // colours, finished flag, stacks and blank table).
  bool SameState(const Board& other) const;

 private:
  struct Tables {
    std::uint8_t mobility[2][LINE_PATTERNS][8];
    std::uint8_t legal[2][LINE_PATTERNS];  // bit q: mobility[k][p][q] > 0
    std::uint16_t symmetry[LINE_PATTERNS];
    std::uint16_t inverse[LINE_PATTERNS];
    std::uint8_t fixBlack[LINE_PATTERNS];
  };

  // Per square: its lines, the weight of its digit in each line and the
  // widening factor of its diagonals. Squares on no indexed diagonal point
  // at the spare slot 11, which is always 0 and whose weight is 0.
  struct SquareInfo {
    std::int8_t row, col, up, down;
    std::int32_t rowWeight, colWeight, upWeight, downWeight;
    std::int32_t upWiden, downWiden;
  };
  static constexpr int NO_DIAG = 11;
  static const std::array<SquareInfo, 64> SQUARES;

  void InitMobilityTable(Tables& t) const;
  void InitSymmetryTable(Tables& t) const;
  void InitInverseTable(Tables& t) const;
  void InitFixBlackTable(Tables& t) const;

  int Digit(int row, int col) const { return static_cast<int>(board[row * 8 + col]); }
  int Sym(int p) const { return tables_->symmetry[p]; }
  static int Corner(int first, int second) { return 243 * (first / 27) + second / 27; }
  static int Triangle(int corner, int second, int third, int diag3, int diag4) {
    return 19683 * corner + 6561 * second + 2187 * third + 81 * diag3 + diag4;
  }
  int WidenedUp(int i) const { return i <= 5 ? diagUpto[i] * threePowers[5 - i] : diagUpto[i]; }
  int WidenedDown(int i) const {
    return i <= 5 ? diagDownto[i] * threePowers[5 - i] : diagDownto[i];
  }
  int Entry(int k, int pattern, int q) const { return tables_->mobility[k][pattern][q]; }
  int CountMobilityOf(int k) const;
  // Bit (row * 8 + col) set for every legal square of colour index k: the
  // legal masks of the 38 lines spread onto the board.
  std::uint64_t MobilityMask(int k) const;
  bool HasMobility(int k) const;
  // TURN false: the move without the turn decision (IsBlackTurn stays with
  // the mover), for probes that are taken back at once.
  template <int K, bool TURN = true>
  void PutSquareAs(int square);
  // Whether every empty square is in blankTable (true whenever the table was
  // built earlier in the same game): its squares in their stored order are
  // then exactly the empty squares in row-major order.
  bool BlankTableCoversEmpties() const { return (empty_ & ~blankMask_) == 0; }
  int CountLegalAmong(int k, std::uint64_t squares) const {
    int n = 0;
    for (; squares; squares &= squares - 1) n += IsLegal(k, std::countr_zero(squares));
    return n;
  }
  // The 38 indices before each move, so that Undo restores them by copy.
  struct LineSnapshot {
    std::array<int, 8> horizontal;
    std::array<int, 8> vertical;
    std::array<int, 12> diagUpto;
    std::array<int, 12> diagDownto;
  };
  // One entry of the seven move stacks (stackPutRow ... stackTurn,
  // kept as one stack of records), with the squares the move flipped and
  // the 38 indices before it.
  struct MoveRecord {
    std::int8_t row, col, horizontal, vertical, diagUpto, diagDownto;
    bool isBlack;
    std::uint64_t flips;
    LineSnapshot lines;
  };
  MoveRecord& PushRecord(int row, int col, int eh, int ev, int eu, int ed, bool isBlack,
                         std::uint64_t flips);
  void RestoreLines(const MoveRecord& m);
  // The disc counts before a move of `mover` (true: black) that flipped `n`.
  void TakeBackCounts(bool mover, int n) {
    (mover ? blackCount_ : whiteCount_) -= n + 1;
    (mover ? whiteCount_ : blackCount_) += n;
  }
  struct Entries {
    int h, v, u, d;
  };
  Entries LineEntries(int row, int col, int k) const;
  // Writes `stone` on the move square's lines over the runs the entries name
  // (the flipped discs and the move square itself); returns the flipped count.
  int PaintRuns(int row, int col, const Entries& e, Stone stone);
  void TouchedRanges(int row, int col, const Entries& e, int range[8]) const;

  std::shared_ptr<const Tables> tables_;
  std::array<int, UPPER_POWER3> threePowers{};

  SquareList blankTable;
  std::uint64_t blankMask_ = 0;   // the squares of blankTable
  std::array<Stone, 64> board{};  // [row * 8 + col]
  Stone nextStone = Stone::BLACK;
  Stone waitStone = Stone::WHITE;
  std::array<int, 8> horizontal{};
  std::array<int, 8> vertical{};
  std::array<int, 12> diagUpto{};    // 11 diagonals + the spare slot
  std::array<int, 12> diagDownto{};  // 11 diagonals + the spare slot
  std::uint64_t empty_ = 0;          // bit per empty square: a cache of the grid
  std::uint64_t black_ = 0;          // bit per black disc: a cache of the grid

  FixedStack<MoveRecord> stack_;

  int blackCount_ = 2;
  int whiteCount_ = 2;
  int turnCount_ = 0;
  bool isBlackTurn_ = true;
  bool isFinished_ = false;
};

}  // namespace reversi::ai
