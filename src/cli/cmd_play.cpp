// reversi-cli play: a whole match in the terminal.
#include <iostream>

#include "cli/board_text.h"
#include "cli/command.h"
#include "cli/players.h"
#include "cli/record_input.h"
#include "rules/notation.h"
#include "tactics/tactics_session.h"
#include "tactics/tactics_text.h"

namespace reversi::cli {
namespace {

// Plays a match between two players of chosen kinds and prints the board after each move. RunPlay
// first plays any opening from a record, then loops: the player to move chooses, the tactics
// session plays the move on the match, and DecideNextTurn settles who is next. That order holds
// for the opening as well, so the session has followed every move when the live play begins. The
// loop ends with the game or with the end of the input.
struct PlayOptions {
  std::string black = "human";
  std::string white = "random";
  std::uint64_t seed = 1;
  std::string lang = "ja";
  std::string moves;
  std::string ggf;
  int game = 1;
};

// Call it after DecideNextTurn, so that the marked squares are those of the side to move next. A
// finished match gets no marks.
void ShowPosition(const Match& match) {
  const auto marks =
      match.isFinished ? std::nullopt : match.reversi.GetMobilityPositions(match.isBlackTurn);
  std::cout << "\n" << DrawBoard(match.reversi, marks);
  std::cout << "black (X) " << match.countBlack << "  white (O) " << match.countWhite << "\n";
}

// WIN means a win for black, so whatever is neither a draw nor WIN is a win for white.
void AnnounceEnd(const Match& match) {
  const FinalCounts f = match.GetFinalCounts();  // black's view between two sides
  std::cout << "game over: black " << f.mine << ", white " << f.other << " - ";
  if (f.outcome == Outcome::DRAW) {
    std::cout << "a draw\n";
  } else {
    std::cout << (f.outcome == Outcome::WIN ? "black" : "white") << " wins\n";
  }
}

// The moves of a record the match starts from, played as the match plays them.
void PlayOpening(const RecordInput& opening, Match& match, tactics::TacticsSession& tactics) {
  for (std::size_t i = 0; i < opening.squares.size(); ++i) {
    const Position p = opening.squares[i];
    // Checked before the move is played, so an illegal or surplus move is reported by its number,
    // counted from 1, and never reaches the session.
    if (match.isFinished || !match.AcceptableFlips(p.row, p.col)) {
      Fail("move " + std::to_string(i + 1) + " (" + SquareName(p) + ") of the record is illegal");
    }
    tactics.PlayMove(p.row, p.col);
    match.DecideNextTurn();
  }
  if (!opening.squares.empty()) {
    std::cout << "from the record: " << opening.squares.size() << " moves played\n";
  }
}

void RunPlay(const PlayOptions& options) {
  auto black = MakePlayer(options.black, std::cin, std::cout, options.seed);
  // A different seed for white, so that two random players do not start from the same one: --seed
  // 1 gives black 1 and white 2.
  auto white = MakePlayer(options.white, std::cin, std::cout, options.seed + 1);
  // Without a record, the default RecordInput supplies the start position and an empty move list.
  // The empty string is the position argument, which this command does not offer.
  const RecordInput opening = options.moves.empty() && options.ggf.empty()
                                  ? RecordInput{}
                                  : ReadRecord(options.moves, "", options.ggf, options.game);
  Match match({}, opening.start.board, opening.start.isBlackToMove);
  // The session is built on this match and plays its moves on it, so it is declared after the
  // match and destroyed before it.
  tactics::TacticsSession tactics(match);
  // Index into the names of a tactic. The check on --lang admits only ja and en, so 1 means
  // English.
  const std::size_t language = options.lang == "ja" ? 0 : 1;
  // The opening is played without drawing; the board appears once, after it. If the record already
  // ends the game, the loop is skipped and the result follows directly.
  PlayOpening(opening, match, tactics);
  ShowPosition(match);
  while (!match.isFinished) {
    MovePlayer& player = match.isBlackTurn ? *black : *white;
    // Kept from before the move, because DecideNextTurn may hand the turn over and the messages
    // below still speak of the mover.
    const bool moverIsBlack = match.isBlackTurn;
    const auto move = player.ChooseMove(match);
    if (!move) {
      std::cout << "\nend of input: the match is left unfinished\n";
      return;
    }
    const auto recognised = tactics.PlayMove(move->row, move->col);
    const MoveOutcome outcome = match.DecideNextTurn();
    std::cout << (moverIsBlack ? "black" : "white") << " plays " << SquareName(*move);
    // Stays null when no tactic was recognised for the chosen move; the line then shows only the
    // square.
    const tactics::TacticsTextRow* texts =
        recognised && recognised->chosen
            ? tactics::FindTacticsText({recognised->chosen->tactics, recognised->chosen->edge})
            : nullptr;
    if (texts) std::cout << ": " << texts->name[language];
    std::cout << "\n";
    ShowPosition(match);
    // The side that passes is the mover's opponent, so the same player chooses again in the next
    // round.
    if (outcome == MoveOutcome::PASS) {
      std::cout << (moverIsBlack ? "white" : "black") << " has no move and passes\n";
    }
  }
  AnnounceEnd(match);
}

const bool registeredPlay = RegisterCommand(
    {"play", "Play a match in the terminal (squares written like d3)", [](CLI::App& app) {
       auto options = std::make_shared<PlayOptions>();
       app.add_option("--black", options->black, PLAYER_KINDS_HELP)->capture_default_str();
       app.add_option("--white", options->white, PLAYER_KINDS_HELP)->capture_default_str();
       app.add_option("--seed", options->seed, "seed of the random players")->capture_default_str();
       app.add_option("--lang", options->lang, "language of the tactic names after each move")
           ->check(CLI::IsMember({"ja", "en"}))
           ->capture_default_str();
       app.add_option("--moves", options->moves,
                      std::string("start after these moves: ") + TRANSCRIPT_HELP);
       app.add_option("--ggf", options->ggf, std::string(GGF_HELP) + ", played on from its end");
       app.add_option("--game", options->game, "the game of the --ggf file, from 1")
           ->capture_default_str();
       app.callback([options] { RunPlay(*options); });
     }});

}  // namespace
}  // namespace reversi::cli
