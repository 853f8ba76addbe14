/*
 * Support code for tests that compare save files with a peer program. Paths start at one shared
 * folder, and scratch files live in folders that delete themselves. A command's output is captured
 * through such a folder, and JSON in the peer's form can then be turned into save values and
 * printed for test messages. Failed reads and writes, and unexpected JSON, throw instead of
 * returning a partial result.
 */
#include "test_support.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

namespace reversi::data::test {

namespace fs = std::filesystem;

fs::path SharedDir() {
  // A variable that is set but empty counts as unset, so the compiled-in folder is used.
  if (const char* env = std::getenv("REVERSI_SHARED_DIR"); env && *env) return env;
  return REVERSI_SHARED_DIR;
}

fs::path NrbfDir() { return SharedDir() / "data" / "nrbf"; }
fs::path PeerScript() { return SharedDir() / "tools" / "nrbf-peer" / "nrbf-peer"; }

std::vector<std::uint8_t> ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  // A failed open is caught here too, because it leaves the stream in a failed state.
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

std::vector<fs::path> FilesIn(const fs::path& dir, const std::string& extension) {
  std::vector<fs::path> files;
  // A missing folder gives an empty list, not an exception.
  if (!fs::is_directory(dir)) return files;
  for (const auto& entry : fs::directory_iterator(dir)) {
    // The extension includes its dot, as in ".dat".
    if (entry.is_regular_file() && entry.path().extension() == extension) {
      files.push_back(entry.path());
    }
  }
  // Directory iteration has no specified order; sorting makes it repeatable.
  std::sort(files.begin(), files.end());
  return files;
}

TempDir::TempDir() {
  static std::atomic<int> counter{0};
  std::random_device device;
  for (;;) {
    path_ = fs::temp_directory_path() /
            ("reversi-data-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
             std::to_string(device() % 100000));
    // False means the name already exists, so another is tried; other failures throw and end the
    // loop.
    if (fs::create_directory(path_)) break;
  }
}

TempDir::~TempDir() {
  std::error_code ec;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  fs::remove_all(path_, ec);
}

// Nothing can be escaped inside single quotes, so each quote closes the string, adds an escaped
// quote and reopens it: it's becomes 'it'\''s'.
std::string Quote(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) {
    if (c == '\'') {
      quoted += "'\\''";
    } else {
      quoted += c;
    }
  }
  return quoted + "'";
}

CommandResult Run(const std::string& commandLine) {
  // Must outlive both reads below, since its destructor deletes the captured output.
  TempDir dir;
  const std::string out = (dir.Path() / "out").string();
  const std::string err = (dir.Path() / "err").string();
  const int raw = std::system((commandLine + " >" + Quote(out) + " 2>" + Quote(err)).c_str());
  CommandResult result;
  // The raw value is a wait status, not the exit code; a program killed by a signal gives -1.
  result.status = raw != -1 && WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  const auto slurp = [](const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  };
  result.out = slurp(out);
  result.err = slurp(err);
  return result;
}

SaveRoot FromPeerJson(const nlohmann::json& json) {
  const std::string cls = json.at("class");
  const nlohmann::json& m = json.at("members");
  if (cls == "OptionData+Data") {
    OptionRecord r;
    // Null and "" both leave the text empty; only the flag tells them apart.
    if (m.at("version").is_null()) {
      r.version.clear();
      r.isVersionNull = true;
    } else {
      r.version = m.at("version").get<std::string>();
    }
    r.isBGMOff = m.at("isBGMOff");
    r.isSEOff = m.at("isSEOff");
    r.isEffectOff = m.at("isEffectOff");
    r.isHintOff = m.at("isHintOff");
    r.angleNo = m.at("angleNo");
    r.isDecideTerms = m.at("isDecideTerms");
    r.isLanguageJapanese = m.at("isLanguageJapanese");
    return r;
  }
  if (cls == "RecordData+Data") {
    RecordsRecord r;
    const nlohmann::json& records = m.at("records");
    // Checked before the loop, which indexes the fixed-size array by the JSON's positions.
    if (records.size() != r.records.size()) throw std::runtime_error("not 12 records");
    for (std::size_t i = 0; i < records.size(); ++i) {
      // The element keeps its default, and later ones keep their positions.
      if (records[i].is_null()) continue;
      const nlohmann::json& counts = records[i].at("members");
      r.records[i] = {counts.at("win"), counts.at("lose"), counts.at("draw")};
    }
    return r;
  }
  if (cls == "System.Int64") return m.at("m_value").get<std::int64_t>();
  throw std::runtime_error("unexpected class " + cls);
}

std::string Show(const SaveRoot& root) {
  std::ostringstream text;
  if (const auto* o = std::get_if<OptionRecord>(&root)) {
    // Null prints without quotes, so it differs from a version whose text is "null".
    text << "option{" << (o->isVersionNull ? std::string("null") : "\"" + o->version + "\"") << ' '
         << o->isBGMOff << o->isSEOff << o->isEffectOff << o->isHintOff << ' ' << o->angleNo << ' '
         << o->isDecideTerms << o->isLanguageJapanese << '}';
  } else if (const auto* r = std::get_if<RecordsRecord>(&root)) {
    text << "records{";
    for (const LevelRecord& c : r->records)
      text << '[' << c.win << ',' << c.lose << ',' << c.draw << ']';
    text << '}';
  } else {
    text << "point{" << std::get<std::int64_t>(root) << '}';
  }
  return text.str();
}

std::vector<UnreadableFile> UnreadableFiles() {
  namespace fs = std::filesystem;
  std::vector<UnreadableFile> files = {
      {"a folder", [](const fs::path& p) { fs::create_directories(p / "inside"); }},
      {"a FIFO", [](const fs::path& p) { ::mkfifo(p.c_str(), 0600); }},
  };
  if (::geteuid() != 0) {  // root reads it anyway
    files.push_back({"no read permission", [](const fs::path& p) {
                       // Copies a real sample, so the permissions are what makes it unreadable;
                       // they are dropped last because the write needs them.
                       WriteBytes(p, ReadBytes(NrbfDir() / "option-custom.dat"));
                       fs::permissions(p, fs::perms::none);
                     }});
  }
  return files;
}

}  // namespace reversi::data::test
