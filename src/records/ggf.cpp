/*
 * Converts between GGF text and GgfGame values, and between those and checked replays. Reading
 * runs a single forward cursor over the text, splits it into tags and sorts each one into the
 * start board, the move list or the list of uninterpreted tags. Parsing checks only the form of a
 * move; whether it is legal is settled later, when ReplayGgf plays the list through a LineReplay.
 * Failures travel as error text beside an empty value, and the first one ends the work. Writing
 * puts back the escapes and slashes that the reader takes out.
 */
#include "records/ggf.h"

#include <cctype>
#include <charconv>

namespace reversi::records {
namespace {

// std::isspace is undefined for negative values other than EOF, so bytes above 127 must be
// converted to unsigned char first.
bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)); }

// Only the closing bracket and the backslash need a prefix: "a]b" becomes "a\]b". The value loop
// in One undoes exactly this.
std::string Escape(std::string_view value) {
  std::string out;
  for (char c : value) {
    if (c == ']' || c == '\\') out += '\\';
    out += c;
  }
  return out;
}

// Reads games one tag at a time; `at` is the next character.
class GgfReader {
 public:
  explicit GgfReader(std::string_view text) : text_(text) {}

  // All or nothing: one bad game discards those already read. Games are numbered from 1 in errors,
  // hence size() + 1.
  Parsed<std::vector<GgfGame>> All() {
    std::vector<GgfGame> games;
    while (SkipSpace()) {
      auto game = One(games.size() + 1);
      if (!game) return {std::nullopt, game.error};
      games.push_back(std::move(*game.value));
    }
    if (games.empty()) return {std::nullopt, "no GGF game: a game starts with \"(;\""};
    return {std::move(games), ""};
  }

 private:
  bool SkipSpace() {
    while (at_ < text_.size() && IsSpace(text_[at_])) ++at_;
    return at_ < text_.size();
  }

  // Advances only on a complete match, so a failed attempt leaves the cursor where it was and
  // another form can be tried. at_ never passes the end of the text, which substr relies on.
  bool Take(std::string_view s) {
    if (text_.substr(at_, s.size()) != s) return false;
    at_ += s.size();
    return true;
  }

  std::string Where(std::size_t game) const {
    return "game " + std::to_string(game) + ", character " + std::to_string(at_ + 1) + ": ";
  }

  Parsed<GgfGame> One(std::size_t number) {
    if (!Take("(;")) return {std::nullopt, Where(number) + "expected \"(;\" to start a game"};
    GgfGame game;
    while (true) {
      if (!SkipSpace()) return {std::nullopt, Where(number) + "the game does not end with \";)\""};
      if (Take(";)")) return {std::move(game), ""};
      const std::size_t tagStart = at_;
      std::string name;
      while (at_ < text_.size() && std::isupper(static_cast<unsigned char>(text_[at_]))) {
        name += text_[at_++];
      }
      if (name.empty() || !Take("[")) {
        // The cursor goes back to the start of the tag before Where is called, so the reported
        // position is where the tag begins and not where reading stopped.
        at_ = tagStart;
        return {std::nullopt, Where(number) + "expected a tag such as PB[name]"};
      }
      std::string value;
      while (at_ < text_.size() && text_[at_] != ']') {
        // A backslash is dropped and the next character taken literally, so an escaped bracket
        // does not end the value. A backslash that is the very last character of the text is kept,
        // and the missing bracket is reported next.
        if (text_[at_] == '\\' && at_ + 1 < text_.size()) ++at_;
        value += text_[at_++];
      }
      if (!Take("]")) {
        at_ = tagStart;
        return {std::nullopt, Where(number) + "tag " + name + " has no closing ']'"};
      }
      std::string error = Store(game, name, value);
      if (!error.empty()) {
        at_ = tagStart;
        return {std::nullopt, Where(number) + error};
      }
    }
  }

  // Returns an empty string on success, else the error without its position, which One adds. A
  // repeated BO replaces the earlier board, while other repeated tags are all kept in order.
  static std::string Store(GgfGame& game, const std::string& name, const std::string& value) {
    if (name == "BO") {
      auto board = ParseBoardTag(value);
      if (!board) return board.error;
      game.start = *board.value;
      return "";
    }
    if (name == "B" || name == "W") {
      GgfMove m;
      m.isBlack = name == "B";
      const std::size_t slash = value.find('/');
      const auto move = ParseMoveName(value.substr(0, slash));
      if (!move) return "move " + name + "[" + value + "] is not a square or PA";
      m.move = *move;
      if (slash != std::string::npos) {
        const std::size_t second = value.find('/', slash + 1);
        // For "d6/-1.5/3.2" the slashes are at 2 and 7, so eval takes 4 characters from 3, "-1.5",
        // and time the rest, "3.2". Without a second slash, npos as the length takes everything
        // that remains.
        m.eval = value.substr(slash + 1, second == std::string::npos ? second : second - slash - 1);
        if (second != std::string::npos) m.time = value.substr(second + 1);
      }
      game.moves.push_back(std::move(m));
      return "";
    }
    game.tags.push_back({name, value});
    return "";
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

}  // namespace

// With duplicate names the first one counts, and SetTag changes that same one. An absent tag and
// an empty value look alike to the caller.
std::string GgfGame::Tag(std::string_view name) const {
  for (const GgfTag& t : tags) {
    if (t.name == name) return t.value;
  }
  return "";
}

void GgfGame::SetTag(std::string_view name, std::string value) {
  for (GgfTag& t : tags) {
    if (t.name == name) {
      t.value = std::move(value);
      return;
    }
  }
  tags.push_back({std::string(name), std::move(value)});
}

Parsed<std::vector<GgfGame>> ParseGgf(std::string_view text) { return GgfReader(text).All(); }

std::string ResultText(int blackMargin) {
  std::string text = std::to_string(blackMargin);
  if (blackMargin > 0) text.insert(text.begin(), '+');
  return text;
}

std::optional<int> ResultMargin(std::string_view value) {
  const std::string_view number = value.substr(0, value.find(':'));
  // std::from_chars accepts a minus sign but no plus, so a leading '+' is removed. "+12:r" is cut
  // to "+12", then "12", and gives 12.
  const std::string_view digits = number.substr(!number.empty() && number[0] == '+' ? 1 : 0);
  int margin = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), margin);
  // The whole text before the colon must be a number: "12.5" stops at the point and is refused
  // instead of being read as 12.
  if (ec != std::errc() || end != digits.data() + digits.size() || digits.empty()) {
    return std::nullopt;
  }
  if (margin < -64 || margin > 64) return std::nullopt;
  return margin;
}

std::string BoardTag(const BoardSetup& setup) {
  std::string text = "8 ";
  for (int square = 0; square < 64; ++square) {
    // Squares run row by row from the top-left: index 10 is row 1, column 2.
    const Stone s = setup.board.GetStone(square / 8, square % 8);
    text += s == Stone::BLACK ? '*' : s == Stone::WHITE ? 'O' : '-';
  }
  text += setup.isBlackToMove ? " *" : " O";
  return text;
}

Parsed<BoardSetup> ParseBoardTag(std::string_view value) {
  std::size_t i = 0;
  while (i < value.size() && IsSpace(value[i])) ++i;
  // The size must be followed by a blank, so "80" or "10 " is not mistaken for size 8. Those two
  // characters are then skipped before the squares are read.
  if (value.substr(i, 2) != "8 " && value.substr(i, 2) != "8\t") {
    return {std::nullopt, "BO[" + std::string(value) + "]: only 8x8 boards are played"};
  }
  auto setup = ParseBoardSetup(value.substr(i + 2));
  if (!setup) return {std::nullopt, "BO: " + setup.error};
  return setup;
}

Parsed<LineReplay> ReplayGgf(const GgfGame& game) {
  LineReplay replay(game.start);
  for (const GgfMove& m : game.moves) {
    // Passing the recorded colour makes Play reject a turn that does not fit, unless the side to
    // move has no legal move; then the missing pass is filled in.
    std::string error = replay.Play(m.move, m.isBlack);
    if (!error.empty()) return {std::nullopt, error};
  }
  return {std::move(replay), ""};
}

std::string WriteGgf(const GgfGame& game) {
  std::string text = "(;";
  for (const GgfTag& t : game.tags) text += t.name + "[" + Escape(t.value) + "]";
  text += "BO[" + BoardTag(game.start) + "]";
  for (const GgfMove& m : game.moves) {
    text += m.isBlack ? "B[" : "W[";
    text += MoveName(m.move);
    // A time without an evaluation still needs the first slash: "d6//3.2" keeps 3.2 in the second
    // slot, where Store looks for it.
    if (!m.eval.empty() || !m.time.empty()) text += "/" + m.eval;
    if (!m.time.empty()) text += "/" + m.time;
    text += "]";
  }
  return text + ";)";
}

GgfGame GgfFromReplay(const LineReplay& replay) {
  GgfGame game;
  game.tags = {{"GM", "Othello"}, {"TY", "8"}};
  // An unfinished replay gets no RE tag, so a margin at that point is not taken for a result.
  if (replay.IsFinished())
    game.tags.push_back({"RE", ResultText(BlackMargin(replay.Current().board))});
  game.start = replay.Start();
  for (const ColouredMove& m : replay.Moves()) game.moves.push_back({m.isBlack, m.move, "", ""});
  return game;
}

}  // namespace reversi::records
