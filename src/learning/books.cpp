/*
 * Joins the database folder and the file name of a year.
 */
#include "learning/books.h"

#include "learning/game_records.h"

namespace reversi::learning {

std::string Books::YearDatabase(int year) const { return Folder() + "/" + YearFileName(year); }

}  // namespace reversi::learning
