// reversi-cli train: the training pipeline of the shipped weights, beside
// the learning tool's own jobs. collect -> label -> fit, with the large data
// in a folder of its own (--data), and mae to compare weight files.
#include <atomic>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>

#include "ai/weights.h"
#include "cli/command.h"
#include "learning/books.h"
#include "learning/linear_regression.h"
#include "learning/self_play.h"
#include "learning/train_fit.h"
#include "learning/train_label.h"
#include "learning/train_set.h"
#include "learning/train_siblings.h"

namespace reversi::cli {
namespace {

// Set by the SIGINT handler and handed to the learning jobs through JobContext::abort. It is
// atomic because the signal can arrive at any moment while the jobs' threads are looking at it.
// Nothing here sets it back to false, which is enough for a process that runs one subcommand.
std::atomic<bool> interrupted{false};

// One instance holds the options of all the train subcommands. Only one of them runs per call, so
// they can share fields: fresh serves search and siblings, weights serves selfplay, search,
// siblings and mae. A default set here is also the one the help shows.
struct TrainOptions {
  std::string data;
  int threads = 8;
  // collect
  std::string wthor;
  std::string years = "1977-2025";
  std::vector<std::string> extra;
  learning::SelfPlaySettings selfPlay;
  std::string reuse;
  int heldOut = 5;
  bool onTraining = false;  // mae: on the training positions
  std::uint64_t seed = 1;
  // label
  int exact = 14;
  learning::SearchLabelSettings search;
  learning::SiblingSettings siblings;
  bool withSiblings = false;  // mae: also the sibling groups' error
  bool fresh = false;
  bool dropOutcome = false;
  std::string weights;
  // fit
  learning::FitSettings fit;
  std::string out;
  std::uint32_t firstGame = 0;
};

// Each command calls this before its long work, since it also installs the Ctrl-C handler. Log
// lines go to stdout and progress to stderr, so a redirected stdout keeps the log and the error
// tables free of progress lines.
learning::JobContext Job(const TrainOptions& o) {
  learning::JobContext job;
  job.log = [](const std::string& line) { std::cout << line << std::endl; };
  job.progress = [](const learning::Progress& p) {
    std::fprintf(stderr, "%s %lld/%lld %.0f s %s\n", p.phase.c_str(), p.done, p.total, p.seconds,
                 p.detail.c_str());
  };
  job.threads = o.threads;
  job.abort = &interrupted;
  // The handler replaces the default end of the process, so Ctrl-C now only raises the flag; the
  // job has to notice it and return, after which the command can still save its work. The lambda
  // captures nothing, as std::signal takes a plain function pointer.
  std::signal(SIGINT, [](int) { interrupted.store(true); });
  return job;
}

// The steps run as separate processes and pass their data on through these files: collect writes
// positions.bin, label turns it into labelled.bin, and search rewrites labelled.bin in place.
// Writer and reader both take the path from here, so the two stay in step.
std::string CollectedFile(const TrainOptions& o) { return o.data + "/positions.bin"; }
std::string LabelledFile(const TrainOptions& o) { return o.data + "/labelled.bin"; }
std::string SelfPlayFile(const TrainOptions& o) { return o.data + "/selfplay.wtb"; }
std::string SiblingFile(const TrainOptions& o) { return o.data + "/siblings.bin"; }

// An unreadable set ends the command with Fail's default status 2, for bad input, while a failed
// write below gives 1. Fail never returns, so no path leaves this function without a value.
learning::TrainSet Read(const std::string& path) {
  try {
    return learning::ReadTrainSet(path);
  } catch (const std::exception& e) {
    Fail(e.what());
  }
}

void Write(const learning::TrainSet& set, const std::string& path) {
  try {
    learning::WriteTrainSet(set, path);
  } catch (const std::exception& e) {
    Fail(e.what(), 1);
  }
}

// An empty name means --weights was not given and picks the resource Book/test. Only
// WeightFileError becomes a command message; another exception type passes on unchanged.
ai::WeightSource Weights(const std::string& file) {
  try {
    return file.empty() ? ai::LoadWeightResource("Book/test") : ai::LoadWeightFile(file);
  } catch (const ai::WeightFileError& e) {
    Fail(e.what());
  }
}

learning::YearRange Years(const std::string& text) {
  learning::YearRange r;
  char dash = 0;
  // For 1977-2025, %d stops at the dash, %c takes it and the second %d reads 2025, which makes
  // three fields. A single year is written twice, as in 2001-2001, because only a falling range is
  // refused; 2001 alone yields one field and fails.
  if (std::sscanf(text.c_str(), "%d%c%d", &r.from, &dash, &r.to) != 3 || dash != '-' ||
      r.from > r.to) {
    Fail("--years " + text + ": write FROM-TO, such as 1977-2025");
  }
  return r;
}

void Collect(const TrainOptions& o) {
  const learning::JobContext job = Job(o);
  const learning::YearRange years = Years(o.years);
  learning::RecordBook book;
  learning::ReadSummary summary;
  // Years go in rising order and the extra databases after them. The --first-game option of mae
  // counts games in the order collected, so another order here changes which positions it selects.
  for (int y = years.from; y <= years.to; ++y) {
    // The result is not looked at: a year that yields false is passed over, whereas false for an
    // extra file below ends the command.
    learning::AppendDatabase(o.wthor + "/" + learning::YearFileName(y), learning::YearFileName(y),
                             book, summary, job);
  }
  for (const std::string& file : o.extra) {
    if (!learning::AppendDatabase(file, std::filesystem::path(file).filename().string(), book,
                                  summary, job)) {
      Fail("cannot read " + file);
    }
  }
  learning::RemoveDamagedRecords(book, summary, job);
  job.Log("records: " + summary.Text());
  // Checked after the damaged records are gone, so a book that held nothing else also stops here,
  // before the folder is created or positions.bin is overwritten.
  if (book.records.empty()) Fail("no game records in " + o.wthor);
  const learning::TrainSet set = learning::CollectPositions(book.records, o.seed, o.heldOut, job);
  std::filesystem::create_directories(o.data);
  Write(set, CollectedFile(o));
  job.Log("wrote " + CollectedFile(o));
}

void Label(const TrainOptions& o) {
  const learning::JobContext job = Job(o);
  learning::TrainSet set = Read(CollectedFile(o));
  if (!o.reuse.empty()) {
    job.Log("exact labels reused: " +
            std::to_string(learning::ReuseExactLabels(set, Read(o.reuse))));
  }
  // An interruption here writes nothing, so a labelled.bin from before stays as it was and the
  // next run starts from positions.bin again. 130 is the shell's convention for a process ended by
  // SIGINT, 128 + 2.
  if (!learning::LabelExact(set, o.exact, job)) Fail("interrupted", 130);
  Write(set, LabelledFile(o));
  job.Log("wrote " + LabelledFile(o));
}

void Search(const TrainOptions& o) {
  // CLI::Range checks each option by itself, so --min-empties 30 with --max-empties 20 passes the
  // parser and has to be caught here.
  if (o.search.minEmpties > o.search.maxEmpties) Fail("--min-empties is above --max-empties");
  const learning::JobContext job = Job(o);
  learning::TrainSet set = Read(LabelledFile(o));
  if (o.fresh) learning::ClearSearchLabels(set);
  // Saved after every round and when interrupted, so that a second run
  // resumes where the first stopped.
  const bool done = learning::LabelSearch(set, Weights(o.weights), o.search, job,
                                          [&] { Write(set, LabelledFile(o)); });
  // Written even when the search was cut short, and before the Fail below, which throws: values
  // found since the last saved round would otherwise be lost.
  Write(set, LabelledFile(o));
  job.Log("wrote " + LabelledFile(o));
  if (!done) Fail("interrupted; run the same command again to resume", 130);
}

void Siblings(const TrainOptions& o) {
  if (o.siblings.minEmpties > o.siblings.maxEmpties) Fail("--min-empties is above --max-empties");
  const learning::JobContext job = Job(o);
  learning::TrainSet groups;
  // An existing siblings.bin wins over new choices: --parents and this subcommand's --seed are
  // passed on only to SiblingGroups, so on a resumed run they change nothing until --fresh is
  // given. The empties range still reaches the search below.
  if (!o.fresh && std::filesystem::exists(SiblingFile(o))) {
    groups = Read(SiblingFile(o));
    job.Log("resumes " + SiblingFile(o));
  } else {
    groups = learning::SiblingGroups(Read(LabelledFile(o)), o.siblings, job);
    // Saved before the search starts, so a run stopped in its first round resumes with the same
    // groups.
    Write(groups, SiblingFile(o));
  }
  // AddSearch put the depth, --exact-from and --save-every into o.search, but this subcommand's
  // empties range is bound to o.siblings and has to be copied over; the range in o.search is still
  // the default. perEmpties 0 takes all positions, since a sample could leave groups with only
  // some of their moves valued.
  learning::SearchLabelSettings search = o.search;
  search.minEmpties = o.siblings.minEmpties;
  search.maxEmpties = o.siblings.maxEmpties;
  search.perEmpties = 0;
  const bool done = learning::LabelSearch(groups, Weights(o.weights), search, job,
                                          [&] { Write(groups, SiblingFile(o)); });
  Write(groups, SiblingFile(o));
  job.Log("wrote " + SiblingFile(o));
  if (!done) Fail("interrupted; run the same command again to resume", 130);
}

void SelfPlay(const TrainOptions& o) {
  if (o.selfPlay.minRandomMoves > o.selfPlay.maxRandomMoves) {
    Fail("--min-random is above --max-random");
  }
  const learning::JobContext job = Job(o);
  const std::vector<learning::Record> games =
      learning::PlaySelfGames(Weights(o.weights), o.selfPlay, job);
  // At least one game is requested, --games being checked from 1 up, so an empty list is read as
  // an interruption. It is handled before the folder or the file is touched.
  if (games.empty()) Fail("interrupted", 130);
  std::filesystem::create_directories(o.data);
  std::string error;
  if (!learning::WriteDatabase(SelfPlayFile(o), games, learning::Today(), error)) Fail(error, 1);
  job.Log("wrote " + SelfPlayFile(o));
}

void PrintErrors(const learning::FitData& data, const std::vector<float>& weights,
                 const learning::JobContext& job, bool training = false) {
  const auto errors = learning::Errors(training ? data.train : data.heldOut, weights, job);
  std::printf("stage  turns  %s  mae  exact (n)  outcome (n)\n",
              training ? "training" : "held-out");
  for (int s = 0; s < learning::STAGE_COUNT; ++s) {
    const auto& e = errors[s];
    // A stage spans four turns: stage 0 prints turns 1-4, and stage 3 prints 4 * 3 + 1 to 4 * 3 +
    // 4, which is 13-16. The position count is the sum of the two counts in brackets.
    std::printf("%5d  %2d-%2d  %8lld  %5.2f  %5.2f (%lld)  %5.2f (%lld)\n", s, 4 * s + 1, 4 * s + 4,
                e.exactCount + e.otherCount, e.Mae(), e.ExactMae(), e.exactCount, e.OtherMae(),
                e.otherCount);
  }
  if (training || !data.HasHeldOutGroups()) return;
  const auto siblings = learning::SiblingErrors(data, weights, job);
  std::printf("stage  held-out groups  positions  error about the group's mean\n");
  for (int s = 0; s < learning::STAGE_COUNT; ++s) {
    const auto& g = data.heldOutGroups[s];
    std::printf("%5d  %15zu  %9zu  %5.2f\n", s, g.Count(), g.samples.size(), siblings[s]);
  }
}

// Needs the result of PrepareFitData, to which it adds the groups. The set read here is gone on
// return, so data may keep no reference into it.
void AddSiblings(learning::FitData& data, const TrainOptions& o, const learning::JobContext& job) {
  const learning::TrainSet groups = Read(SiblingFile(o));
  learning::AddSiblingGroups(data, groups, job);
}

void Fit(const TrainOptions& o) {
  const learning::JobContext job = Job(o);
  learning::TrainSet set = Read(LabelledFile(o));
  if (o.dropOutcome) learning::DropOutcomeOnly(set);
  learning::FitData data = learning::PrepareFitData(set, o.fit.searchBlend, job);
  // siblings.bin is read only for a positive weight, so a plain fit needs no earlier siblings run.
  if (o.fit.siblingWeight > 0) AddSiblings(data, o, job);
  const std::vector<float> weights = learning::Fit(data, o.fit, job);
  if (weights.empty()) Fail("interrupted", 130);
  // Only the writing part of this class is used: default settings, the fitted weights put in place
  // of its own, then WriteWeights. The fit itself was done by learning::Fit above.
  learning::LinearRegression writer(learning::LearnSettings{}, job);
  writer.weightAll = weights;
  if (!writer.WriteWeights(o.out)) Fail(writer.Error(), 1);
  job.Log("wrote " + o.out);
  PrintErrors(data, weights, job);
}

void Mae(const TrainOptions& o) {
  const learning::JobContext job = Job(o);
  learning::TrainSet set = Read(LabelledFile(o));
  for (learning::TrainPosition& p : set.positions) {
    // Taking the label away leaves the set's size and order alone. With --first-game 1000, a
    // position first met in game 999 loses its label and one from game 1000 keeps it; the default
    // 0 spares them all.
    if (p.game < o.firstGame) p.kind = learning::LabelKind::NONE;
  }
  if (o.dropOutcome) learning::DropOutcomeOnly(set);
  learning::FitData data = learning::PrepareFitData(set, o.fit.searchBlend, job);
  if (o.withSiblings) AddSiblings(data, o, job);
  PrintErrors(data, learning::WeightFloats(Weights(o.weights).bytes), job, o.onTraining);
}

void AddData(CLI::App& app, TrainOptions& o) {
  app.add_option("--data", o.data, "folder of the training data (outside the source tree)")
      ->required();
  app.add_option("-j,--threads", o.threads, "threads")
      ->check(CLI::Range(1, 256))
      ->capture_default_str();
}

// Shared by fit and mae because both choices change the labels the error is measured against: the
// figures of two weight files compare only under the same --search-blend and --drop-outcome.
void AddLabelChoice(CLI::App& app, TrainOptions& o) {
  app.add_option("--search-blend", o.fit.searchBlend, "share of the search label (0-1)")
      ->check(CLI::Range(0.0, 1.0))
      ->capture_default_str();
  app.add_flag("--drop-outcome", o.dropOutcome,
               "leave out the positions with an outcome label and no search value");
}

void AddWeights(CLI::App& app, TrainOptions& o, const std::string& what) {
  app.add_option("--weights", o.weights, what + " (default: the resource Book/test)");
}

// The search of `search` and `siblings`: its depth, the empties solved
// instead, its weights, and how often the set is saved.
void AddSearch(CLI::App& app, TrainOptions& o, const std::string& exactHelp) {
  app.add_option("--depth", o.search.depth, "search depth")
      ->check(CLI::Range(1, 12))
      ->capture_default_str();
  app.add_option("--exact-from", o.search.exactFrom, exactHelp)
      ->check(CLI::Range(0, 22))
      ->capture_default_str();
  app.add_option("--save-every", o.search.round, "positions between two saves")
      ->check(CLI::Range(1, 1 << 30))
      ->capture_default_str();
  AddWeights(app, o, "weights at the search's leaves");
}

// The initialiser registers the command before main builds the command line; the bool exists only
// to give it something to initialise. The lambda runs later, from AddRegisteredCommands.
const bool registeredTrain = RegisterCommand(
    {"train", "Build a labelled training set and fit the evaluation weights", [](CLI::App& app) {
       // The options are bound by reference to fields of *o, and the callbacks run after this
       // lambda has returned, so each callback holds a copy of the shared_ptr to keep them alive.
       // Capturing o by reference would leave it dangling.
       auto o = std::make_shared<TrainOptions>();
       app.require_subcommand(1);
       app.footer(
           "\nIn order: collect (positions.bin), label (labelled.bin), fit; selfplay writes "
           "selfplay.wtb for a second collect --extra, whose label --reuse copies the exact "
           "labels already solved; siblings writes siblings.bin for fit --sibling-weight. The "
           "recipe of the shipped weights is in docs/strength.md.");
       CLI::App* collect = app.add_subcommand(
           "collect", "every position of the WTHOR games, kept once under symmetry");
       AddData(*collect, *o);
       collect->add_option("--wthor", o->wthor, "folder of the yearly WTH_YYYY.wtb files")
           ->required();
       collect->add_option("--years", o->years, "years FROM-TO")->capture_default_str();
       collect->add_option("--held-out", o->heldOut, "percent of the games held out")
           ->check(CLI::Range(0, 100))
           ->capture_default_str();
       collect->add_option("--seed", o->seed, "seed of the held-out choice")->capture_default_str();
       collect->add_option("--extra", o->extra,
                           "more databases in the WTHOR layout, after the years (selfplay.wtb)");
       collect->callback([o] { Collect(*o); });

       CLI::App* label = app.add_subcommand(
           "label", "exact values up to --exact empties, each game's exact outcome before");
       AddData(*label, *o);
       label->add_option("--exact", o->exact, "solve exactly up to this many empties")
           ->check(CLI::Range(0, 20))
           ->capture_default_str();
       label->add_option("--reuse", o->reuse,
                         "an earlier labelled set whose exact labels are copied, not solved again");
       label->callback([o] { Label(*o); });

       CLI::App* play = app.add_subcommand(
           "selfplay", "games of a level against itself from random openings, to selfplay.wtb");
       AddData(*play, *o);
       play->add_option("--games", o->selfPlay.games, "games")
           ->check(CLI::Range(1, 10000000))
           ->capture_default_str();
       play->add_option("--level", o->selfPlay.level, "level of both sides")
           ->check(CLI::Range(4, 12))
           ->capture_default_str();
       play->add_option("--min-random", o->selfPlay.minRandomMoves, "fewest random opening moves")
           ->check(CLI::Range(0, 59))
           ->capture_default_str();
       play->add_option("--max-random", o->selfPlay.maxRandomMoves, "most random opening moves")
           ->check(CLI::Range(0, 59))
           ->capture_default_str();
       play->add_option("--seed", o->selfPlay.seed, "seed of the random openings")
           ->capture_default_str();
       AddWeights(*play, *o, "weights of the level");
       play->callback([o] { SelfPlay(*o); });

       CLI::App* search = app.add_subcommand(
           "search", "add depth-limited search values to the labelled positions");
       AddData(*search, *o);
       AddSearch(*search, *o,
                 "solve exactly instead up to this many empties (also the positions an earlier "
                 "run searched)");
       search->add_option("--min-empties", o->search.minEmpties, "fewest empties searched")
           ->check(CLI::Range(2, 60))
           ->capture_default_str();
       search->add_option("--max-empties", o->search.maxEmpties, "most empties searched")
           ->check(CLI::Range(2, 60))
           ->capture_default_str();
       search
           ->add_option("--per-empties", o->search.perEmpties,
                        "about this many positions of each empty count, chosen by a hash (0: all)")
           ->check(CLI::Range(0LL, 100000000LL))
           ->capture_default_str();
       search->add_option("--seed", o->search.seed, "seed of the choice")->capture_default_str();
       search->add_flag("--fresh", o->fresh,
                        "drop the search values already there (otherwise only the positions "
                        "without one are searched, so that a stopped run resumes)");
       search->callback([o] { Search(*o); });

       CLI::App* siblings = app.add_subcommand(
           "siblings",
           "groups of the positions after every move of sampled parents, valued by a search "
           "(siblings.bin), for fit --sibling-weight");
       AddData(*siblings, *o);
       AddSearch(*siblings, *o, "solve exactly instead up to this many empties");
       siblings->add_option("--parents", o->siblings.parents, "about this many parents")
           ->check(CLI::Range(1LL, 100000000LL))
           ->capture_default_str();
       // A game starts with 60 empties, so at most 59 remain after a parent's move, one fewer than
       // the limit of search.
       siblings
           ->add_option("--min-empties", o->siblings.minEmpties, "fewest empties after the move")
           ->check(CLI::Range(2, 59))
           ->capture_default_str();
       siblings->add_option("--max-empties", o->siblings.maxEmpties, "most empties after the move")
           ->check(CLI::Range(2, 59))
           ->capture_default_str();
       siblings->add_option("--seed", o->siblings.seed, "seed of the parents' choice")
           ->capture_default_str();
       siblings->add_flag("--fresh", o->fresh,
                          "choose the groups again (otherwise a stopped run resumes)");
       siblings->callback([o] { Siblings(*o); });

       CLI::App* fit = app.add_subcommand("fit", "fit the weights and write a weight file");
       AddData(*fit, *o);
       fit->add_option("--out", o->out, "the weight file to write")->required();
       fit->add_option("--epochs", o->fit.epochs, "passes over the data")
           ->check(CLI::Range(1, 10000))
           ->capture_default_str();
       fit->add_option("--batch", o->fit.batch, "positions per step")
           ->check(CLI::Range(1, 1 << 20))
           ->capture_default_str();
       fit->add_option("--rate", o->fit.rate, "Adam's first step")->capture_default_str();
       fit->add_option("--l2", o->fit.l2, "L2 regularisation")->capture_default_str();
       fit->add_option("--neighbour", o->fit.neighbourWeight,
                       "weight of the neighbouring stages' positions")
           ->capture_default_str();
       AddLabelChoice(*fit, *o);
       fit->add_option("--sibling-weight", o->fit.siblingWeight,
                       "weight of each position of the sibling groups in siblings.bin, which "
                       "the fit orders as their search does (0: none)")
           ->check(CLI::Range(0.0, 100.0))
           ->capture_default_str();
       fit->add_option("--huber", o->fit.huber,
                       "errors beyond this many discs count linearly, not squared, so that a "
                       "few far labels (wipe-outs) pull less (0: squared throughout)")
           ->check(CLI::Range(0.0, 128.0))
           ->capture_default_str();
       fit->add_option("--seed", o->fit.seed, "seed of the shuffles")->capture_default_str();
       fit->callback([o] { Fit(*o); });

       CLI::App* mae =
           app.add_subcommand("mae", "held-out mean absolute error per stage of a weight file");
       AddData(*mae, *o);
       AddWeights(*mae, *o, "the weight file");
       AddLabelChoice(*mae, *o);
       mae->add_option("--first-game", o->firstGame,
                       "only positions first met in this game or later (games counted from 0 in "
                       "the order collected), e.g. games newer than a weight file's data")
           ->capture_default_str();
       // Mae takes no weight for the groups, so this flag does what a positive --sibling-weight
       // does for fit: it decides whether siblings.bin is read.
       mae->add_flag("--siblings", o->withSiblings,
                     "also the held-out sibling groups' error about their means (siblings.bin)");
       mae->add_flag("--training", o->onTraining,
                     "the error on the training positions instead (each twice, once with "
                     "the colours exchanged): near the held-out error, the model is too "
                     "simple for the data; far below it, the data too few for the model");
       mae->callback([o] { Mae(*o); });
     }});

}  // namespace
}  // namespace reversi::cli
