// The data holders as one-instance components: created on first use on a
// surviving object renamed after the class, loaded through the one
// holders::SaveHolder, saved at their moments.
#include <gtest/gtest.h>

#include <filesystem>

#include "../screens/widget_env.h"

namespace reversi {
namespace {

using namespace holders;
using testing_env::ProgramTest;

TEST_F(ProgramTest, HoldersAreCreatedOnFirstUseAndNameTheirObjects) {
  e().RegisterScene("Title", [](platform::Engine& en) { en.CreateObject("TitleRoot"); });
  holders::OptionHolder* option = holders::OptionHolder::Instance();
  holders::SettingHolder* setting = holders::SettingHolder::Instance();
  holders::RecordHolder* records = holders::RecordHolder::Instance();
  holders::PointHolder* point = holders::PointHolder::Instance();
  holders::ResultHolder* result = holders::ResultHolder::Instance();
  // The rename comes with the first frame, not with the creation, so until then the objects cannot
  // be told apart by the class's name.
  EXPECT_EQ(option->object().name(), "DataObject");
  Frames(1);
  EXPECT_EQ(option->object().name(), "OptionData");
  EXPECT_EQ(setting->object().name(), "SettingData");
  EXPECT_EQ(records->object().name(), "RecordData");
  EXPECT_EQ(point->object().name(), "PointData");
  EXPECT_EQ(result->object().name(), "ResultData");
  e().LoadScene("Title");
  Frames(1);
  // The same pointer means the same component with its data, not an equal one created again.
  EXPECT_EQ(holders::OptionHolder::Instance(), option) << "they survive scene loads";
  EXPECT_EQ(holders::SaveHolder::Instance()->StoragePath(), dataDir() + "/storage");
  // The test's data folder holds no saved settings, so these are the defaults.
  EXPECT_EQ(setting->AILevel(), 1);
  EXPECT_TRUE(setting->IsAIMode());
}

TEST_F(ProgramTest, ADestroyedResultIsCreatedAfreshOnItsNextUse) {
  // Values other than the defaults, so that a holder which kept its old state would be noticed
  // below.
  holders::ResultHolder::Instance()->result = data::ResultData::Verdict::WIN;
  holders::ResultHolder::Instance()->countWin = 40;
  holders::ResultHolder::Instance()->Destroy();
  // No frame runs between Destroy and this call, so Instance must stop handing out the destroyed
  // component at once.
  holders::ResultHolder* fresh = holders::ResultHolder::Instance();
  EXPECT_EQ(fresh->result, data::ResultData::Verdict::DRAW);
  EXPECT_EQ(fresh->countWin, 0);
  EXPECT_EQ(fresh->stoneWin, Stone::NONE);
}

TEST_F(ProgramTest, OptionsReachTheFileWhenTheApplicationIsPaused) {
  // The setter changes memory alone; the pause below is what writes the file.
  holders::OptionHolder::Instance()->SetIsBGMOff(true);
  const std::string file = dataDir() + "/storage/option.dat";
  EXPECT_FALSE(std::filesystem::exists(file)) << "no setter saves";
  e().SetPaused(true);
  ASSERT_TRUE(std::filesystem::exists(file));
  EXPECT_TRUE(holders::SaveHolder::Instance()->LoadOptionData().isBGMOff);
}

TEST_F(ProgramTest, PointsAndRecordsAreSavedThroughTheHoldersAndReadBack) {
  // The verdict has to be set before AddPoint, which depends on it: a win adds, a loss leaves the
  // points as they are.
  holders::ResultHolder::Instance()->result = data::ResultData::Verdict::WIN;
  holders::PointHolder::Instance()->point = 500;
  holders::PointHolder::Instance()->AddPoint(11);
  // The argument is not the amount added: 11 raises the points by 120, from 500 to 620.
  EXPECT_EQ(holders::PointHolder::Instance()->point, 620);
  holders::ResultHolder::Instance()->result = data::ResultData::Verdict::LOSE;
  holders::PointHolder::Instance()->AddPoint(11);
  EXPECT_EQ(holders::PointHolder::Instance()->point, 620) << "only a win adds points";
  // Changed in memory; it reaches the file with SaveRecordData below, and the last checks load it
  // back through the SaveHolder.
  holders::RecordHolder::Instance()->data.records[0].lose = 3;
  ASSERT_TRUE(holders::SaveHolder::Instance()->SavePointData());
  ASSERT_TRUE(holders::SaveHolder::Instance()->SaveRecordData());
  EXPECT_EQ(holders::SaveHolder::Instance()->LoadPointData(), 620);
  EXPECT_EQ(holders::SaveHolder::Instance()->LoadRecordData().records[0].lose, 3);
}

TEST_F(ProgramTest, ASecondSaveManagerInALaterSceneRemovesItself) {
  // The first holder must exist before the scene loads, since the one created earlier is the one
  // that stays.
  holders::SaveHolder& first = holders::SaveHolder::Require();
  e().RegisterScene("Splash", [](platform::Engine& en) {
    // The scene brings a SaveHolder of its own, which has to give way to the first.
    en.CreateObject("SaveManager")->AddComponent<holders::SaveHolder>();
  });
  e().LoadSceneNow("Splash");
  EXPECT_EQ(holders::SaveHolder::Instance(), &first);
  EXPECT_EQ(testing_env::CountObjects(e(), "SaveManager"), 1);
}

}  // namespace
}  // namespace reversi
