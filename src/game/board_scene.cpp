/*
 * Builds the match's 3D world from game_board.json and hands back the board with its touch filter.
 * The kinds named in the layout are registered first, the layout is built, then the parts that
 * need each other are joined: the rig gets the camera, the angle manager the board, and the board
 * its templates. Those come last, since the square's size is read from the board that the layout
 * has made.
 */
#include "game/board_scene.h"

#include "game/board_controller.h"
#include "game/board_templates.h"
#include "game/game_scene.h"
#include "game/suicide_effect.h"
#include "game/tactics_list_component.h"
#include "game/thread_manager_component.h"
#include "game/view_shift.h"
#include "layout/layout.h"
#include "layout/node.h"
#include "layout/world.h"
#include "platform/camera.h"
#include "services/angle.h"

namespace reversi::game {

namespace {

void RegisterBoardKinds() {
  // The static's initialiser runs on the first call only, so building the scene again for another
  // match does not register the kinds twice.
  static const bool once = [] {
    layout::RegisterWorldKinds();
    layout::RegisterComponentOf<ViewShift>("ViewShift");
    layout::RegisterComponentOf<BoardController>("BoardController");
    layout::RegisterComponentOf<ThreadManagerComponent>("ThreadManager");
    layout::RegisterComponentOf<TacticsListComponent>("TacticsList");
    return true;
  }();
  (void)once;
}

void SetTemplates(platform::Engine& e, BoardController& board) {
  board.objStone = StoneTemplate();
  board.objLocalPos = SquareTemplate(board.boardScale);
  // The sparks of a move: gone once they have faded.
  const auto burst = [&e](const char* name) {
    return layout::TemplateOf(e, "game_effects.json", name,
                              [](platform::GameObject& o) { o.AddComponent<SuicideEffect>(); });
  };
  board.effectPutStone = burst("PutBurst");
  board.effectFlipStoneBlack = burst("FlipBurstBlack");
  board.effectFlipStoneWhite = burst("FlipBurstWhite");
  board.effectGuideBlack = GuideTemplate("board3d.guide.black");
  board.effectGuideWhite = GuideTemplate("board3d.guide.white");
  board.effectFlipWave = WaveTemplate();
  board.effectEmphasize = EmphasizeTemplate();
}

}  // namespace

BoardScene BuildBoardScene(platform::Engine& e) {
  RegisterBoardKinds();
  layout::Built built = layout::Build(e, "game_board.json");
  BoardScene scene{built.Get<BoardController>("Board"), built.Find("BoardFilter")};
  platform::GameObject* camera = built.Find("Main Camera");
  if (auto* rig = built.Get<ViewShift>("CameraRig")) rig->camera = camera;
  if (camera) {
    camera->GetComponent<platform::Camera>()->fieldOfView = MainCameraFieldOfView(e);
    camera->GetComponent<services::AngleManager>()->board = built.Find("Board");
  }
  // Without a Board in the layout the scene comes back with a null board and no templates are
  // made.
  if (scene.board) SetTemplates(e, *scene.board);
  return scene;
}

}  // namespace reversi::game
