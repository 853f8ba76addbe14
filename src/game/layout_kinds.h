#pragma once
// The kinds of objects the game's layouts add to the kit's:
//   pair        a text key in both languages (NAMEJp and NAMEEn at "at"),
//               bold unless "bold": false, collected in the built lists
//               that the dialog's manager shows by the language
//   gameButton  a plate of "size" and "colour" with a caption pair,
//               calling one of SS6ButtonGame's handlers ("handler": "OnBack")
//   choices     an OptionChoice NAME over its children, pills of the kind
//               "toggle" with "group"; the manager wires what a choice does
//   note        one text in the language of the moment, or empty ("text"
//               left out) for a behaviour to fill
//   gamePicture an animation ("picture", "pictureEn" in English) at
//               "order", "scale", playing "play"
//   nameLabel   the result's name of a side, every name it may show
//   icon        the engine's button of "size" and "colour" with the caption
//               "text", calling an SS6ButtonGame handler, "at" from the
//               canvas's "edge" (top or bottom) when given
//   anchored    a group at "at" from the canvas's "edge" (top or bottom)
//   counter     digit pictures ("picture") at each of "digits" [[x, y], ...]
//   label       a text drawn by the animation player ("text" in Japanese;
//               "pair": NAMEJp, NAMEEn; "levels": NAME1... per level), with
//               a badge's "pill" colour
//   disc        a side's disc: "picture" if the "side" (person or
//               opponent) plays black, else "pictureWhite"
//   tacticsHelp the help window's pages, "touch" wide apart, sliding between
//               "shownAt" and "hiddenAt" above the bottom edge
//   moveGrid    the moves sheet's cells and row numbers
//   panel       a plate taking touches, "at" from the canvas's "edge"
//   comfort     a take-back or hint button ("text"), dimmed while it may
//               not be tapped; the screen binds what it does
//   takeBack    the take-back button
#include <string>

#include "layout/layout.h"

namespace reversi::game {

// The options of a game layout; registers the kinds on first use.
layout::BuildOptions GameLayoutOptions();

// Builds a game layout; the dialog's SS6ButtonGame buttons are given the
// dialog's root (their SceneUnload) to close.
layout::Built BuildGameLayout(platform::Engine& e, const std::string& file);

}  // namespace reversi::game
