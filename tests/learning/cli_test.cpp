// reversi-cli learn / edit / optimize / match, run as a person runs them.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "test_util.h"

namespace reversi::learning {
namespace {

using testing::ScratchDir;

// status stays -1 when the command did not exit by itself, for example when a signal ended the
// shell; out holds stdout and stderr together.
struct CliRun {
  int status = -1;
  std::string out;
};

std::string Cli() { return std::string(REVERSI_BIN_DIR) + "/reversi-cli"; }

// A file that cannot be opened reads as an empty string, which lets the waiting loops below poll
// for a file that does not exist yet.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Runs the command line through the shell, stdout and stderr together.
CliRun Shell(const std::string& args, const ScratchDir& dir) {
  // Each call with the same folder overwrites out.txt, so the text is read back at once. args goes
  // to the shell unquoted: an argument holding spaces needs its own quotes.
  const std::string out = dir / "out.txt";
  const int raw = std::system((Cli() + " " + args + " > " + out + " 2>&1").c_str());
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadAll(out)};
}

void CopyYears(const ScratchDir& dir, std::initializer_list<int> years) {
  std::filesystem::create_directories(dir / "ffo");
  for (int y : years) {
    const std::string to = dir / ("ffo/WTH_" + std::to_string(y) + ".wtb");
    std::filesystem::copy_file(testing::WthorFile(y), to);
    // copy_file carries the permission bits over, so a read-only source file would otherwise give
    // a read-only copy.
    std::filesystem::permissions(to, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
  }
}

TEST(LearnCommands, EditThenLearn) {
  ScratchDir dir("cli-edit-learn");
  CopyYears(dir, {1977, 1979});
  // 1978 lies inside the range but was not copied: edit must warn and carry on, giving 12 records
  // of 1977 plus 11 of 1979, which is 23.
  const CliRun edit = Shell("edit --books " + dir.Path() + " --years 1977-1979", dir);
  EXPECT_EQ(edit.status, 0) << edit.out;
  EXPECT_NE(edit.out.find("warning: WTH_1978.wtb: missing"), std::string::npos) << edit.out;
  EXPECT_NE(edit.out.find("2 files read, 1 missing; 23 records"), std::string::npos) << edit.out;
  EXPECT_NE(edit.out.find("end edit:"), std::string::npos) << edit.out;
  // Without --years, learn works from the ffo.wtb that the edit step above has just written, so
  // the two commands must run in this order.
  const CliRun learn = Shell("learn --books " + dir.Path() + " --iterations 3 --threads 2", dir);
  EXPECT_EQ(learn.status, 0) << learn.out;
  EXPECT_NE(learn.out.find("iteration 3/3"), std::string::npos) << learn.out;
  EXPECT_NE(learn.out.find("remaining"), std::string::npos);
  EXPECT_NE(learn.out.find("weight max:"), std::string::npos);
  EXPECT_NE(learn.out.find("end learn:"), std::string::npos);
  EXPECT_EQ(std::filesystem::file_size(dir / "test.evl"), 12398580u);
}

TEST(LearnCommands, BadOptionsAndMissingFolders) {
  ScratchDir dir("cli-bad");
  // Status 2 marks arguments refused up front, here and for the year range below; a run that
  // starts and then fails gives 1.
  CliRun r = Shell("learn --books " + dir.Path() + "/nothing", dir);
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.out.find("no folder"), std::string::npos) << r.out;
  CopyYears(dir, {1977});
  r = Shell("edit --books " + dir.Path() + " --years 1960-1970", dir);
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.out.find("from 1977 to 2025"), std::string::npos) << r.out;
  r = Shell("learn --books " + dir.Path(), dir);  // no ffo.wtb yet
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.out.find("learn failed: cannot read"), std::string::npos) << r.out;
  r = Shell("learn --help", dir);
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.out.find("BOOKS/ffo/WTH_1977.wtb"), std::string::npos) << r.out;
}

TEST(LearnCommands, CtrlCStopsWithoutAHalfWrittenFile) {
  ScratchDir dir("cli-interrupt");
  CopyYears(dir, {1977, 1978, 1979, 1980, 1981});
  std::ofstream(dir / "test.evl") << "previous weights";
  const std::string log = dir / "log.txt";
  const pid_t pid = fork();
  if (pid == 0) {
    const std::string out = dir / "out.txt";
    freopen(out.c_str(), "w", stderr);
    // A million iterations keep the descent from finishing before the signal arrives. The fork
    // gives the test the process id to signal, which system() would hide.
    execl(Cli().c_str(), "reversi-cli", "learn", "--books", dir.Path().c_str(), "--years",
          "1977-1981", "--iterations", "1000000", "--threads", "2", "--log", log.c_str(),
          static_cast<char*>(nullptr));
    // Reached only if execl fails; _exit leaves without running the test program's own cleanup in
    // the child.
    _exit(127);
  }
  // Wait until the descent runs, then interrupt.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  // Each iteration logs a diff max line, so its first appearance shows that learning has begun and
  // not just the reading of records. The deadline keeps a broken run from hanging the test.
  while (ReadAll(log).find("diff max:") == std::string::npos &&
         std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  ASSERT_NE(ReadAll(log).find("diff max:"), std::string::npos);
  kill(pid, SIGINT);
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  // 130 is 128 + 2, the shell's convention for SIGINT, but returned through a normal exit: learn
  // catches the signal and stops in an orderly way.
  EXPECT_EQ(WEXITSTATUS(status), 130);
  EXPECT_NE(ReadAll(log).find("learn interrupted"), std::string::npos);
  EXPECT_EQ(ReadAll(dir / "test.evl"), "previous weights");
  int files = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.Path())) ++files;
  EXPECT_EQ(files, 4) << "ffo, test.evl, log.txt, out.txt: no temporary file left";
}

TEST(MatchCommand, SumsUpTheGames) {
  ScratchDir dir("cli-match");
  const CliRun r = Shell("match 4:zero 1 -n 4 -j 2 --quiet", dir);
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_NE(r.out.find("game 4:"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("summary: A = level 4 (zero weights) vs B = level 1:"), std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("mean disc difference"), std::string::npos);
  const CliRun bad = Shell("match 13 1", dir);
  EXPECT_EQ(bad.status, 2);
}

TEST(MatchCommand, AgainstAGtpProgram) {
  if (!std::filesystem::exists("/usr/games/gtp-rhino")) GTEST_SKIP() << "gtp-rhino is missing";
  ScratchDir dir("cli-match-gtp");
  const CliRun r = Shell("match 4:zero \"gtp:/usr/games/gtp-rhino -l 1\" -n 2 -j 2 --quiet", dir);
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(r.out.find("forfeit"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("summary:"), std::string::npos) << r.out;
}

TEST(MatchCommand, AProgramThatCannotStartForfeitsWithTheReason) {
  ScratchDir dir("cli-match-missing");
  // Both games are lost by B without a reply, and a forfeit is a result and not an error, hence
  // status 0 and a score of 2 out of 2 for A.
  const CliRun r = Shell("match 4 \"gtp:no-such-gtp-program\" -n 2 --quiet", dir);
  EXPECT_EQ(r.status, 0) << r.out;  // not killed by writing to its closed pipe
  EXPECT_NE(r.out.find("forfeit by no-such-gtp-program: no reply to \"genmove"), std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("exit status 127 (command not found)"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("2 wins, 0 losses, 0 draws for A (100.0 %)"), std::string::npos) << r.out;
}

// A GTP program that never answers and never reads: stopping the match must
// end it too, for SIGTERM and Ctrl-C alike.
bool Ended(pid_t pid) {
  // The first three fields of a Linux stat entry are the pid, the name in brackets and the state
  // letter. Splitting at blanks works because the names used here contain none.
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string pidField, name, state;
  return !(stat >> pidField >> name >> state) || state == "Z";  // gone, or dead and unreaped
}

TEST(MatchCommand, StoppingItEndsItsGtpPrograms) {
  for (const int signal : {SIGTERM, SIGINT}) {
    ScratchDir dir("cli-match-stop");
    const std::string engine = dir / "silent-engine.sh";
    // The script writes its own pid and then becomes sleep through exec, which keeps that pid, so
    // the file names the very process that must end.
    std::ofstream(engine) << "#!/bin/sh\necho $$ > " << (dir / "pid") << "\nexec sleep 600\n";
    std::filesystem::permissions(engine, std::filesystem::perms::owner_exec,
                                 std::filesystem::perm_options::add);
    const pid_t cli = fork();
    if (cli == 0) {
      freopen("/dev/null", "w", stdout);
      execl(Cli().c_str(), "reversi-cli", "match", "1", ("gtp:" + engine).c_str(), "-n", "1",
            static_cast<char*>(nullptr));
      _exit(127);
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (ReadAll(dir / "pid").empty() && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    const pid_t child = std::atoi(ReadAll(dir / "pid").c_str());
    // An empty file gives 0 from atoi, and kill(0, ...) would signal the test's whole process
    // group, so the test must stop here.
    ASSERT_GT(child, 0) << "the engine did not start";
    kill(cli, signal);
    int status = 0;
    waitpid(cli, &status, 0);
    // Unlike learn, match must be seen to die of the signal itself, not to exit with a code.
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << "signal " << signal;
    const auto gone = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!Ended(child) && std::chrono::steady_clock::now() < gone) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_TRUE(Ended(child)) << "signal " << signal << " left the engine running";
    if (!Ended(child)) kill(child, SIGKILL);
  }
}

}  // namespace
}  // namespace reversi::learning
