// reversi-cli learn / edit / optimize: the three jobs of the weight-learning
// tool, each run on a worker thread while this thread waits frame by frame,
// as the developer screen does.
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>

#include "ai/thread_manager.h"
#include "cli/command.h"
#include "learning/to_learn.h"

namespace reversi::cli {
namespace {

// The terminal side of the jobs: log lines on stdout (or in a log file),
// warnings also on stderr, and a progress line on stderr that is redrawn in
// place on a terminal and printed now and then otherwise.
class LearnConsole {
 public:
  // `logPath` empty: log lines on stdout.
  explicit LearnConsole(const std::string& logPath);
  // The log file is closed here. It is null when log lines go to stdout, which stays open.
  ~LearnConsole();
  // An empty path means stdout and always counts as open, so a null log_ is a failure only when a
  // path was given. RunJob checks this before it starts the job.
  bool LogOpen() const { return logPath_.empty() || log_ != nullptr; }

  void Log(const std::string& line);
  void Progress(const learning::Progress& p);
  // Ends the progress line (a line break on a terminal).
  void EndProgress();

 private:
  // ClearProgress and DrawProgress do not lock; the caller must already hold lock_, which is not
  // recursive.
  void ClearProgress();
  void DrawProgress();

  // Held for a whole clear, write and redraw, since the job reports from a worker thread while the
  // waiting thread also writes to the console.
  std::mutex lock_;
  std::string logPath_;
  std::FILE* log_ = nullptr;
  bool tty_ = false;
  // The text now on the terminal, kept so that Log can redraw it. Empty means there is nothing to
  // erase or redraw.
  std::string progress_;
  std::chrono::steady_clock::time_point lastPrinted_{};
  // Counts steps of 5 %, not single percents. Starting at -1 makes the first report differ from it
  // and so be printed.
  long long lastPercent_ = -1;
};

// "1:02:03" / "2:03".
std::string Duration(double seconds) {
  // Written as a negated comparison so that NaN is caught along with negative numbers; Progress
  // passes NaN while nothing is done yet. Infinity is caught by the second test.
  if (!(seconds >= 0) || !std::isfinite(seconds)) return "?";
  const long long s = std::llround(seconds);
  char text[32];
  if (s >= 3600) {
    // For 3723 s this gives 3723 / 3600 = 1, 62 % 60 = 2 and 3723 % 60 = 3, so "1:02:03".
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", s / 3600, s / 60 % 60, s % 60);
  } else {
    std::snprintf(text, sizeof text, "%lld:%02lld", s / 60, s % 60);
  }
  return text;
}

LearnConsole::LearnConsole(const std::string& logPath) : logPath_(logPath) {
  // Append mode keeps the lines of earlier runs. A failed open leaves log_ null, which LogOpen
  // reports.
  if (!logPath.empty()) log_ = std::fopen(logPath.c_str(), "a");
  // Tested on stderr, because that is where the progress line is drawn; stdout may be redirected
  // on its own.
  tty_ = ::isatty(STDERR_FILENO) != 0;
}

LearnConsole::~LearnConsole() {
  if (log_) std::fclose(log_);
}

void LearnConsole::ClearProgress() {
  // Returns to the first column and erases to the end of the row, so the next text starts on an
  // empty row.
  if (tty_ && !progress_.empty()) std::fputs("\r\033[K", stderr);
}

void LearnConsole::DrawProgress() {
  if (tty_ && !progress_.empty()) {
    std::fputs(progress_.c_str(), stderr);
    std::fflush(stderr);
  }
}

void LearnConsole::Log(const std::string& line) {
  std::lock_guard guard(lock_);
  // True only when the line starts with "warning:"; the word further along does not count.
  const bool warning = line.rfind("warning:", 0) == 0;
  ClearProgress();
  if (log_) {
    std::fprintf(log_, "%s\n", line.c_str());
    std::fflush(log_);
    if (warning) std::fprintf(stderr, "%s\n", line.c_str());
  } else if (tty_ && ::isatty(STDOUT_FILENO)) {
    std::fprintf(stdout, "%s\n", line.c_str());
    // stdout is buffered and stderr is not, so without this flush the redrawn progress line could
    // reach the terminal before the log line.
    std::fflush(stdout);
  } else {
    std::fprintf(stdout, "%s\n", line.c_str());
    // Here at least one of the two streams is not a terminal, so a warning goes to both. With both
    // on a terminal it would be shown twice, which is why the branch above prints it once.
    if (warning) std::fprintf(stderr, "%s\n", line.c_str());
  }
  DrawProgress();
}

void LearnConsole::Progress(const learning::Progress& p) {
  std::lock_guard guard(lock_);
  // Assumes the remaining steps take as long as the finished ones: 10 of 40 steps in 30 s gives 30
  // * 30 / 10 = 90 s. With no step done there is no rate, and NaN is shown as "?".
  const double remaining =
      p.done > 0 ? p.seconds * static_cast<double>(p.total - p.done) / static_cast<double>(p.done)
                 : NAN;
  char text[256];
  std::snprintf(text, sizeof text, "%s %lld/%lld  %s  elapsed %s  remaining %s",
                p.phase == "learn" ? "iteration" : p.phase.c_str(), p.done, p.total,
                p.detail.c_str(), Duration(p.seconds).c_str(), Duration(remaining).c_str());
  ClearProgress();
  progress_ = text;
  if (tty_) {
    DrawProgress();
    return;
  }
  // Not a terminal: every 5 % or every 30 s, and the last step.
  const long long percent = p.total > 0 ? p.done * 20 / p.total : 0;
  const auto now = std::chrono::steady_clock::now();
  // The step count is in twentieths: 7 of 50 gives 7 * 20 / 50 = 2, the 10 % step. The time test
  // keeps slow jobs reporting between two steps.
  if (percent != lastPercent_ || now - lastPrinted_ > std::chrono::seconds(30) ||
      p.done == p.total) {
    std::fprintf(stderr, "%s\n", text);
    lastPercent_ = percent;
    lastPrinted_ = now;
  }
  // Nothing is drawn in place here, so no text is kept.
  progress_.clear();
}

// The line break leaves the last progress line visible, and clearing the text stops a later Log
// from erasing or redrawing it.
void LearnConsole::EndProgress() {
  std::lock_guard guard(lock_);
  if (tty_ && !progress_.empty()) std::fputs("\n", stderr);
  progress_.clear();
}

// Runs a job on a ThreadManager worker the way the developer screen waits for it:
// request, then one check of the job count per frame (60 frames a second),
// the first two frames after the request. Returns the frames waited.
long long RunOnWorker(const std::function<Position()>& job) {
  ai::ThreadManager manager(
      [](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); });
  // The Position that the job returns is not used here; RunJob learns the outcome from
  // ToLearn::Failed.
  manager.RequestWork(job);
  long long frames = 0;
  do {
    // One sixtieth of a second. The sleep lasts at least this long, so 600 frames mean ten seconds
    // or more.
    std::this_thread::sleep_for(std::chrono::microseconds(16667));
    manager.Update();  // the per-frame copy of the job count
    ++frames;
  } while (frames < 2 || manager.JobCount() != 0);
  return frames;
}

using learning::JobSettings;
using learning::ToLearn;
using learning::YearRange;

// Set by Ctrl-C; the job looks at it between steps and stops.
std::atomic<bool> interrupted{false};
// A signal handler may only touch an atomic that is lock-free; a lock could be held by the very
// thread the signal interrupted.
static_assert(std::atomic<bool>::is_always_lock_free);

extern "C" void OnInterrupt(int) {
  interrupted.store(true);
  std::signal(SIGINT, SIG_DFL);  // a second Ctrl-C ends the program at once
}

std::string DefaultBooks() {
  std::string data;
  // A variable that is set but empty is treated as unset. With only HOME=/h the result is
  // /h/.local/share/reversi/books; with neither variable the path is relative to the current
  // directory.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
    data = std::string(xdg) + "/reversi";
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    data = std::string(home) + "/.local/share/reversi";
  } else {
    data = "reversi-data";
  }
  return data + "/books";
}

// One object per subcommand, filled in by the parser and read by RunJob. edit offers no iterations
// or pieces options, so those two keep their defaults there.
struct LearnOptions {
  std::string books = DefaultBooks();
  int iterations = 1000;
  std::string years;
  int threads = 0;
  int pieces = 1;
  std::string log;
};

// Accepts "1977-2008" or a single year, which becomes a range with equal ends. stoi stops quietly
// at the first character that is no digit, so the count of characters used is compared with the
// full length: "19x7" uses 2 of 4 and is refused.
YearRange ParseYears(const std::string& text) {
  YearRange range{};
  const auto dash = text.find('-');
  try {
    std::size_t used = 0;
    range.from = std::stoi(text.substr(0, dash), &used);
    if (used != (dash == std::string::npos ? text.size() : dash)) throw std::invalid_argument("");
    if (dash == std::string::npos) {
      range.to = range.from;
    } else {
      const std::string to = text.substr(dash + 1);
      range.to = std::stoi(to, &used);
      if (used != to.size()) throw std::invalid_argument("");
    }
  } catch (const std::exception&) {
    Fail("--years " + text + ": write FROM-TO, such as 1977-2008, or one year");
  }
  // Both ends are inclusive. A reversed range such as 2008-1977 gets the same message as a year
  // out of bounds.
  if (range.from < learning::FIRST_YEAR || range.to > learning::LAST_YEAR ||
      range.from > range.to) {
    Fail("--years " + text + ": the yearly files run from " + std::to_string(learning::FIRST_YEAR) +
         " to " + std::to_string(learning::LAST_YEAR));
  }
  return range;
}

enum class LearnTask { LEARN, EDIT, OPTIMIZE };

void RunJob(LearnTask which, const LearnOptions& options) {
  const char* name = which == LearnTask::LEARN  ? "learn"
                     : which == LearnTask::EDIT ? "edit"
                                                : "optimize";
  JobSettings settings;
  settings.books.root = options.books;
  settings.iterations = options.iterations;
  settings.chunksPerStage = options.pieces;
  // Without --years the default of JobSettings stays; the ranges named in the help texts are not
  // set here.
  if (!options.years.empty()) settings.years = ParseYears(options.years);
  // Checked before the console is made, so a wrong folder does not leave a new log file behind.
  if (!std::filesystem::is_directory(settings.books.Folder())) {
    Fail("no folder " + settings.books.Folder() +
         ": the yearly databases WTH_YYYY.wtb go there (see --help)");
  }

  // The job's callbacks hold a reference to the console, so it is declared before toLearn and
  // outlives it.
  LearnConsole console(options.log);
  if (!console.LogOpen()) Fail("cannot open the log file " + options.log);
  learning::JobContext job;
  job.log = [&console](const std::string& line) { console.Log(line); };
  job.progress = [&console](const learning::Progress& p) { console.Progress(p); };
  job.threads = options.threads;
  job.abort = &interrupted;
  ToLearn toLearn(settings, job);
  // Each lambda refers to the local toLearn, which is sound because RunOnWorker returns only once
  // the job count is back to zero.
  std::function<Position()> work;
  switch (which) {
    case LearnTask::LEARN:
      work = [&toLearn] { return toLearn.Learn(); };
      break;
    case LearnTask::EDIT:
      work = [&toLearn] { return toLearn.Edit(); };
      break;
    case LearnTask::OPTIMIZE:
      work = [&toLearn] { return toLearn.Optimize(); };
      break;
  }

  // Cleared before the handler is installed, so that a Ctrl-C from then on is not wiped out.
  interrupted.store(false);
  const auto previous = std::signal(SIGINT, OnInterrupt);
  const long long frames = RunOnWorker(work);
  // Restores the earlier handler, also when OnInterrupt has meanwhile switched to the default one.
  std::signal(SIGINT, previous);
  console.EndProgress();

  // The interrupt flag is looked at only after a failure, so a Ctrl-C that comes too late to stop
  // the job still counts as success. Exit status 130 is the shell convention 128 + 2 for SIGINT;
  // other failures give 1.
  if (toLearn.Failed()) {
    throw CLI::RuntimeError(
        interrupted.load() ? "reversi-cli: interrupted; no file was changed" : "",
        interrupted.load() ? 130 : 1);
  }
  console.Log(std::string("end ") + name + ":" + std::to_string(frames));
}

constexpr const char* FOOTER = R"(
The books folder (--books, default $XDG_DATA_HOME/reversi/books):
  BOOKS/test.evl           the weight file that learn writes (12398580 bytes,
                           the layout of the game's resource Book/test)
  BOOKS/ffo/WTH_1977.wtb   the yearly WTHOR databases, one per year, 1977-2025
  ...                      (for example a copy of shared/data/wthor)
  BOOKS/ffo/ffo.wtb        the merged database that edit and optimize write
                           and learn reads
Files are written through a temporary file and renamed into place, so Ctrl-C
never leaves a half-written one; a second Ctrl-C ends the program at once.
Damaged input (a missing year, a size that disagrees with the record count,
a move that is not a legal square) is skipped with a warning naming the file
and the record.)";

// The parser keeps references to the fields of `o`, so the object must live until parsing and the
// callback are over.
void AddCommon(CLI::App& app, LearnOptions& o, bool iterations, const std::string& yearsHelp) {
  app.add_option("--books", o.books, "the books folder")->capture_default_str();
  if (iterations) {
    app.add_option("--iterations", o.iterations, "descent iterations (REPETITION)")
        ->capture_default_str()
        ->check(CLI::Range(0, 1000000));
  }
  app.add_option("--years", o.years, yearsHelp);
  app.add_option("--threads", o.threads, "threads of the data-parallel passes (0: every core)")
      ->capture_default_str()
      ->check(CLI::Range(0, 1024));
  if (iterations) {
    app.add_option("--pieces", o.pieces,
                   "pieces per stage of the descent; 1 adds the errors in the sequential "
                   "order, more only change the float rounding")
        ->capture_default_str()
        ->check(CLI::Range(1, 64));
  }
  app.add_option("--log", o.log, "append the log lines to this file instead of stdout");
  app.footer(FOOTER);
}

// The bool exists only so that its initializer runs RegisterCommand at static initialization. The
// callback's copy of the shared pointer keeps the options alive after this lambda returns.
const bool registeredLearn = RegisterCommand(
    {"learn", "Learn the evaluation weights from BOOKS/ffo/ffo.wtb into BOOKS/test.evl",
     [](CLI::App& app) {
       auto o = std::make_shared<LearnOptions>();
       AddCommon(app, *o, true,
                 "learn straight from these yearly files (FROM-TO, up to 2025) instead of "
                 "ffo.wtb");
       app.callback([o] { RunJob(LearnTask::LEARN, *o); });
     }});

const bool registeredEdit = RegisterCommand(
    {"edit", "Merge the yearly databases (1977-2008) into BOOKS/ffo/ffo.wtb", [](CLI::App& app) {
       auto o = std::make_shared<LearnOptions>();
       AddCommon(app, *o, false, "the years to merge, FROM-TO (default 1977-2008)");
       app.callback([o] { RunJob(LearnTask::EDIT, *o); });
     }});

const bool registeredOptimize = RegisterCommand(
    {"optimize",
     "Merge 1977-2014 with every game's last 12 moves played by the exact endgame search, "
     "then learn",
     [](CLI::App& app) {
       auto o = std::make_shared<LearnOptions>();
       AddCommon(app, *o, true, "the years to merge, FROM-TO (default 1977-2014)");
       app.callback([o] { RunJob(LearnTask::OPTIMIZE, *o); });
     }});

}  // namespace
}  // namespace reversi::cli
