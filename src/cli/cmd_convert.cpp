// reversi-cli convert: game records between transcripts, GGF, .obf positions
// and WTHOR databases.
#include <cctype>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include "cli/command.h"
#include "records/ggf.h"
#include "records/wthor_records.h"

namespace reversi::cli {
namespace {

// Names the input, the output and the format between them. ReadGames recognises the input and
// turns it into a list of GgfGame, the common form of every conversion; Written makes the whole
// output from that list as one string; RunConvert puts the string on standard output or in a file.
// An error on the way ends the command before output starts.
struct ConvertOptions {
  std::string input;
  std::string to = "ggf";
  std::string output;
  std::string games;  // "N" or "N-M", from 1
};

// Both ends are counted from 1 and both belong to the range.
struct GameRange {
  std::size_t first = 1;
  std::size_t last = SIZE_MAX;
};

// "5" gives first = last = 5, and "3-7" gives 3 and 7. Zero, a separator other than '-' and a
// falling range such as "7-3" end the command.
GameRange ParseRange(const std::string& text) {
  GameRange range;
  char dash = 0;
  std::istringstream in(text);
  if (!(in >> range.first) || range.first < 1) Fail("--game " + text + ": write N or N-M, from 1");
  range.last = range.first;
  // This read fails at the end of the text, which leaves the single game set above.
  if (in >> dash) {
    if (dash != '-' || !(in >> range.last) || range.last < range.first) {
      Fail("--game " + text + ": write N or N-M with N <= M");
    }
  }
  return range;
}

// The games of `all` that the range names; a range beyond them ends the command.
template <typename T>
std::vector<T> Pick(const std::vector<T>& all, const std::string& games, const std::string& what) {
  if (games.empty()) return all;
  const GameRange r = ParseRange(games);
  // ParseRange ensures 1 <= first <= last, so testing `last` is enough. An empty list refuses
  // every range.
  if (r.last > all.size()) {
    Fail("--game " + games + ": " + what + " holds games 1 to " + std::to_string(all.size()));
  }
  // The 1-based inclusive range becomes a half-open one: games 3-5 are begin + 2 up to begin + 5,
  // three games.
  return {all.begin() + static_cast<std::ptrdiff_t>(r.first - 1),
          all.begin() + static_cast<std::ptrdiff_t>(r.last)};
}

// The stream buffer iterators copy every byte, blanks and line ends included, which formatted
// reading would skip. The {} is the end-of-stream iterator.
std::string ReadText(const std::string& path) {
  if (path == "-") return {std::istreambuf_iterator<char>(std::cin), {}};
  std::ifstream in(path, std::ios::binary);
  if (!in) Fail("cannot open " + path);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Only `text` is lowered, so `suffix` must be given in lower case; "GAMES.WTB" then matches
// ".wtb". The size test comes first because the subtraction after it would wrap for a shorter
// text.
bool EndsWith(std::string text, const std::string& suffix) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text.size() >= suffix.size() &&
         text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// The year is taken from the file's header and passed along with each record picked.
std::vector<records::GgfGame> FromWthor(const ConvertOptions& options) {
  if (options.games.empty()) Fail("reading a WTHOR file needs --game N (or N-M)");
  const auto db = wthor::ReadFile(options.input);
  if (!db) Fail(db.error);
  const auto picked = Pick(db.value->games, options.games, options.input);
  // Parsed again for the error messages, which give the number in the database: with --game 5-7 a
  // failure at i = 1 is reported as game 6.
  const std::size_t first = ParseRange(options.games).first;
  std::vector<records::GgfGame> games;
  for (std::size_t i = 0; i < picked.size(); ++i) {
    auto game = records::GgfFromWthor(picked[i], db.value->header.gamesYear);
    if (!game) Fail("game " + std::to_string(first + i) + ": " + game.error);
    games.push_back(std::move(*game.value));
  }
  return games;
}

std::vector<records::GgfGame> FromGgf(const ConvertOptions& options, const std::string& text) {
  const auto parsed = records::ParseGgf(text);
  if (!parsed) Fail(options.input + ": " + parsed.error);
  // Every game is replayed before the selection, so an illegal move anywhere in the file ends the
  // command even if --game leaves that game out. The replays themselves are not kept.
  for (std::size_t i = 0; i < parsed.value->size(); ++i) {
    const auto replay = records::ReplayGgf((*parsed.value)[i]);
    if (!replay) Fail(options.input + ", game " + std::to_string(i + 1) + ": " + replay.error);
  }
  return Pick(*parsed.value, options.games, options.input);
}

// .obf lines: a position, then an optional "; comment".
std::optional<std::vector<records::GgfGame>> FromObf(const std::string& text) {
  // An empty result means that the text is not .obf, and ReadGames then tries it as a transcript.
  // That holds only until a first position has been read; a bad line after it is an error of its
  // own.
  std::vector<records::GgfGame> games;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    // Without a ';' find returns npos and the whole line stays. A line with nothing but a comment
    // becomes empty and is skipped below.
    line = line.substr(0, line.find(';'));
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    const auto setup = ParseBoardSetup(line);
    if (!setup) {
      if (games.empty()) return std::nullopt;
      Fail("position " + std::to_string(games.size() + 1) + ": " + setup.error);
    }
    // A replay built from the position with no moves played gives a game that consists of its
    // start alone. The assignment below replaces the whole tag list.
    records::GgfGame game = records::GgfFromReplay(records::LineReplay(*setup.value));
    game.tags = {{"GM", "Othello"}, {"TY", "8"}};
    games.push_back(std::move(game));
  }
  if (games.empty()) return std::nullopt;
  return games;
}

std::vector<records::GgfGame> FromTranscript(const std::string& text) {
  const auto moves = records::ParseTranscript(text);
  if (!moves) Fail(moves.error);
  records::LineReplay replay;
  // PlayAll reports success with an empty string, otherwise with the reason.
  const std::string error = replay.PlayAll(*moves.value);
  if (!error.empty()) Fail(error);
  return {records::GgfFromReplay(replay)};
}

// The order of the tests matters. WTHOR is known by its file name, before anything is read as
// text, so it cannot come from standard input. GGF is known by its opening "(;", and .obf is tried
// before the transcript, which accepts no fallback after it. The text is read once, because
// standard input cannot be read again.
std::vector<records::GgfGame> ReadGames(const ConvertOptions& options) {
  if (EndsWith(options.input, ".wtb")) return FromWthor(options);
  const std::string text = ReadText(options.input);
  const std::size_t start = text.find_first_not_of(" \t\r\n");
  // The npos test must come first: compare throws when its position lies beyond the end, as it
  // would for a blank file.
  if (start != std::string::npos && text.compare(start, 2, "(;") == 0) {
    return FromGgf(options, text);
  }
  if (!options.games.empty()) Fail("--game selects games of a WTHOR or GGF file");
  if (auto positions = FromObf(text)) return *positions;
  return FromTranscript(text);
}

records::LineReplay Replayed(const records::GgfGame& game) {
  auto replay = records::ReplayGgf(game);
  if (!replay) Fail(replay.error);
  return std::move(*replay.value);
}

std::string Transcripts(const std::vector<records::GgfGame>& games) {
  std::string out;
  for (std::size_t i = 0; i < games.size(); ++i) {
    // The setups are compared in their text form, where a default BoardSetup stands for the usual
    // start. Games read from .obf positions normally end here.
    if (BoardSetupText(games[i].start) != BoardSetupText(BoardSetup{})) {
      Fail("game " + std::to_string(i + 1) +
           " starts from a set-up position, which a transcript cannot hold: use --to ggf");
    }
    std::vector<records::RecordMove> moves;
    for (const records::GgfMove& m : games[i].moves) moves.push_back(m.move);
    out += records::TranscriptText(moves) + "\n";
  }
  return out;
}

// The header of a new database: today's date, the games' year from the
// first game's DT (else this year), and the depth of the theoretical scores
// of WTHOR's own files when the games carry them.
wthor::Header NewHeader(const std::vector<records::GgfGame>& games) {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  wthor::Header h;
  // tm_year counts from 1900 and tm_mon from 0. In 2024 tm_year is 124, which gives year 2024,
  // century 20 and year-in-century 24.
  const int year = utc.tm_year + 1900;
  h.century = year / 100;
  h.year = year % 100;
  h.month = utc.tm_mon + 1;
  h.day = utc.tm_mday;
  h.gamesYear = year;
  h.boardSize = 8;
  const std::string date = games.empty() ? "" : games.front().Tag("DT");
  // The size test also guards date[0] when the tag is empty. A DT of "2003.12.15" gives 2003; a
  // shorter one leaves the current year.
  if (date.size() >= 4 && std::isdigit(static_cast<unsigned char>(date[0]))) {
    h.gamesYear = std::stoi(date.substr(0, 4));
  }
  // The first game decides for the whole file, since the header has a single depth.
  h.depth = !games.empty() && !games.front().Tag("TH").empty() ? 24 : 0;
  return h;
}

std::string Wthor(const std::vector<records::GgfGame>& games) {
  std::vector<wthor::Game> records;
  for (std::size_t i = 0; i < games.size(); ++i) {
    auto record = records::WthorFromGgf(games[i]);
    if (!record) Fail("game " + std::to_string(i + 1) + ": " + record.error);
    records.push_back(std::move(*record.value));
  }
  const auto bytes = records::WthorFileBytes(NewHeader(games), records);
  // The string serves as a byte container here and may hold zero bytes.
  return {bytes.begin(), bytes.end()};
}

// The last branch stands for wthor, as the check on --to admits just the four formats. A new
// format needs a branch here as well as an entry in that check.
std::string Written(const ConvertOptions& options, const std::vector<records::GgfGame>& games) {
  std::string out;
  if (options.to == "ggf") {
    for (const records::GgfGame& g : games) out += records::WriteGgf(g) + "\n";
  } else if (options.to == "transcript") {
    out = Transcripts(games);
  } else if (options.to == "obf") {
    for (const records::GgfGame& g : games) out += BoardSetupText(Replayed(g).Current()) + "\n";
  } else {
    out = Wthor(games);
  }
  return out;
}

void RunConvert(const ConvertOptions& options) {
  // WTHOR is binary and is not sent to standard output. Tested before the input is read.
  if (options.to == "wthor" && options.output.empty()) Fail("--to wthor needs -o FILE");
  const std::vector<records::GgfGame> games = ReadGames(options);
  // The complete output exists before a file is opened, so a failed conversion leaves an existing
  // output file as it was.
  const std::string out = Written(options, games);
  if (options.output.empty()) {
    std::cout << out;
    return;
  }
  // Written whole to a temporary file first, so a failure leaves no half file.
  const std::string temporary = options.output + ".part";
  {
    // The block closes the file before the rename. A failed open also surfaces at the flush, since
    // the stream is then already in a failed state.
    std::ofstream file(temporary, std::ios::binary);
    file << out;
    if (!file.flush()) Fail("cannot write " + temporary);
  }
  // The temporary file lies beside the target, so the rename stays within one directory and
  // replaces an older output in one step.
  if (std::rename(temporary.c_str(), options.output.c_str()) != 0) {
    std::remove(temporary.c_str());
    Fail("cannot write " + options.output);
  }
}

const bool registeredConvert = RegisterCommand(
    {"convert", "Convert game records between transcripts, GGF, .obf positions and WTHOR",
     [](CLI::App& app) {
       auto options = std::make_shared<ConvertOptions>();
       app.add_option("IN", options->input,
                      "a .wtb WTHOR file, a GGF file, an .obf file of positions or a transcript "
                      "(f5d6c3, \"1. F5 d6\"); - reads standard input")
           ->required();
       app.add_option("--to", options->to, "the output format")
           ->check(CLI::IsMember({"ggf", "transcript", "obf", "wthor"}))
           ->capture_default_str();
       app.add_option("-o,--output", options->output, "the output file (default: standard output)");
       app.add_option("--game", options->games,
                      "the games of a WTHOR or GGF file: N or N-M, from 1 (needed for WTHOR)");
       app.footer(
           "obf writes each game's last position; WTHOR records start from the usual position, "
           "their score byte is black's discs with the empty squares given to the winner.");
       app.callback([options] { RunConvert(*options); });
     }});

}  // namespace
}  // namespace reversi::cli
