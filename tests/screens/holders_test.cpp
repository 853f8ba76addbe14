// The data holders as one-instance components: created on first use on a
// surviving object renamed after the class, loaded through the one
// SaveManager, saved at their moments.
#include <gtest/gtest.h>

#include <filesystem>

#include "widget_env.h"

namespace reversi {
namespace {

using namespace screens;
using testing_env::ProgramTest;

TEST_F(ProgramTest, HoldersAreCreatedOnFirstUseAndNameTheirObjects) {
  e().RegisterScene("Title", [](platform::Engine& en) { en.CreateObject("TitleRoot"); });
  OptionData* option = OptionData::Instance();
  SettingData* setting = SettingData::Instance();
  RecordData* records = RecordData::Instance();
  PointData* point = PointData::Instance();
  ResultData* result = ResultData::Instance();
  // An object starts under a common name and takes that of its class once a frame has run.
  EXPECT_EQ(option->object().name(), "DataObject");
  Frames(1);
  EXPECT_EQ(option->object().name(), "OptionData");
  EXPECT_EQ(setting->object().name(), "SettingData");
  EXPECT_EQ(records->object().name(), "RecordData");
  EXPECT_EQ(point->object().name(), "PointData");
  EXPECT_EQ(result->object().name(), "ResultData");
  e().LoadScene("Title");
  Frames(1);
  // The pointer is compared, so a holder made again with equal contents would fail.
  EXPECT_EQ(OptionData::Instance(), option) << "they survive scene loads";
  EXPECT_EQ(SaveManager::Instance()->StoragePath(), dataDir() + "/storage");
  EXPECT_EQ(setting->AILevel(), 1);
  EXPECT_TRUE(setting->IsAIMode());
}

TEST_F(ProgramTest, ADestroyedResultIsCreatedAfreshOnItsNextUse) {
  ResultData::Instance()->result = data::ResultData::Result::WIN;
  ResultData::Instance()->countWin = 40;
  ResultData::Instance()->Destroy();
  // No frame runs after Destroy, so Instance may not hand back the old holder even at once. The
  // fresh one starts from the defaults, not from the win set above.
  ResultData* fresh = ResultData::Instance();
  EXPECT_EQ(fresh->result, data::ResultData::Result::DRAW);
  EXPECT_EQ(fresh->countWin, 0);
  EXPECT_EQ(fresh->stoneWin, Stone::NONE);
}

TEST_F(ProgramTest, OptionsReachTheFileWhenTheApplicationIsPaused) {
  // The setter changes the holder in memory; the pause is what writes the file.
  OptionData::Instance()->SetIsBGMOff(true);
  const std::string file = dataDir() + "/storage/option.dat";
  EXPECT_FALSE(std::filesystem::exists(file)) << "no setter saves";
  e().SetPaused(true);
  ASSERT_TRUE(std::filesystem::exists(file));
  // Reads the file again instead of asking the holder, so the saved value itself is checked.
  EXPECT_TRUE(SaveManager::Instance()->LoadOptionData().isBGMOff);
}

TEST_F(ProgramTest, PointsAndRecordsAreSavedThroughTheHoldersAndReadBack) {
  ResultData::Instance()->result = data::ResultData::Result::WIN;
  PointData::Instance()->point = 500;
  // AddPoint looks up the outcome in ResultData, which is why the result is set first. With a win,
  // the argument 11 adds 120 to the 500.
  PointData::Instance()->AddPoint(11);
  EXPECT_EQ(PointData::Instance()->point, 620);
  ResultData::Instance()->result = data::ResultData::Result::LOSE;
  PointData::Instance()->AddPoint(11);
  EXPECT_EQ(PointData::Instance()->point, 620) << "only a win adds points";
  RecordData::Instance()->data.records[0].lose = 3;
  // The save calls take no data: they fetch the points and records from the holders, so both must
  // be filled before this.
  ASSERT_TRUE(SaveManager::Instance()->SavePointData());
  ASSERT_TRUE(SaveManager::Instance()->SaveRecordData());
  EXPECT_EQ(SaveManager::Instance()->LoadPointData(), 620);
  EXPECT_EQ(SaveManager::Instance()->LoadRecordData().records[0].lose, 3);
}

TEST_F(ProgramTest, ASecondSaveManagerInALaterSceneRemovesItself) {
  SaveManager& first = SaveManager::Require();
  e().RegisterScene("Splash", [](platform::Engine& en) {
    // The scene brings a SaveManager of its own, while the first one survives the load.
    en.CreateObject("SaveManager")->AddComponent<SaveManager>();
  });
  e().LoadSceneNow("Splash");
  EXPECT_EQ(SaveManager::Instance(), &first);
  // Counting objects shows that the second one goes with its whole object, not just its component.
  EXPECT_EQ(testing_env::CountObjects(e(), "SaveManager"), 1);
}

}  // namespace
}  // namespace reversi
