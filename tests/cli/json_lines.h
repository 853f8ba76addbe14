#pragma once
// The lines of a command's output that are JSON objects or arrays (a
// progress bar shows on a terminal only, but other lines may come on
// standard error).
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace reversi::test {

inline std::vector<nlohmann::json> JsonLines(const std::string& out) {
  std::vector<nlohmann::json> lines;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && (line[0] == '{' || line[0] == '['))
      lines.push_back(nlohmann::json::parse(line));
  }
  return lines;
}

}  // namespace reversi::test
