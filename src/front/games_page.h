// The GAMES page of the record dialog (scene "Games", a dialog over "Record"): the
// kept games, newest first, ten to a page, each row its date, opponent and
// result; a tap on a row opens its review. Damaged files are listed as such
// and cannot be opened.
#pragma once

#include <string>
#include <vector>

#include "games/game_library.h"
#include "platform/engine.h"
#include "platform/ui.h"
#include "services/singleton.h"

namespace reversi::front {

// What a row of the list says about a kept game, in the language.
struct GameRow {
  std::string date, opponent, result;
  bool damaged = false;
};
GameRow RowOf(const games::LibraryEntry& entry, bool japanese);

class GamesManager : public services::SingletonComponent<GamesManager> {
 public:
  static constexpr int ROWS = 10;
  struct Row {
    platform::Handle<platform::GameObject> object;
    platform::Handle<platform::Text> date, opponent, result;
  };
  std::vector<Row> rows;
  platform::Handle<platform::Text> pageText;
  platform::Handle<platform::Text> empty;
  bool japanese = false;

  void Awake() override;
  void ShowPage(int number);
  void Turn(int by);  // to another page, if there is one
  // Opens the review of the row's game (nothing for a damaged one).
  void Open(int row);
  void Close();
  int Pages() const;
  const std::vector<games::LibraryEntry>& entries() const { return entries_; }

 private:
  std::vector<games::LibraryEntry> entries_;
  int page_ = 0;
  bool leaving_ = false;
};

// The button on the record dialog that opens the page.
void GamesButton(platform::Engine& e, platform::GameObject* panel);
void BuildGames(platform::Engine& e);

}  // namespace reversi::front
