// Script commands of the front screens for the headless driver:
//   expect-scene NAME / expect-no-scene NAME
//   expect-inactive NAME                 no active object of that name
//   expect-option NAME VALUE             an option in memory (isBGMOff ... isLanguageJapanese,
//   angleNo) expect-setting level N | order first|second|random | mode ai|2p expect-title STATE
//   INIT, LOGO, BACK, BUTTON or ACTIVE expect-filter on|off                 the title's filter
//   wait-title-active [S]                until the title's buttons take touches
//   print-squares                        logs "square a1 X Y" ... (screen pixels) of the game board
//   print-touch NAME...                  logs "touch NAME X Y" (reference canvas) of each touch
//   area
namespace reversi::front {

void RegisterFrontScriptCommands();

}  // namespace reversi::front
