#pragma once
// OptionData: the user options, loaded from "/option.dat" when the
// holder is created and saved when the application is paused. A plain class;
// the engine's one-instance holder owns one.
#include <cstdint>

#include "data/save_manager.h"
#include "data/save_records.h"

namespace reversi::data {

class OptionData {
 public:
  static constexpr const char* VersionString = OPTION_VERSION;
  using Data = OptionRecord;

  // data = saveManager.LoadOptionData(): a stored record (migrated when its
  // version differs) or the defaults.
  explicit OptionData(SaveManager& saveManager);

  // Each property reads or writes one member of `data` and does nothing else;
  // no setter saves.
  bool IsBGMOff() const { return data.isBGMOff; }
  void SetIsBGMOff(bool value) { data.isBGMOff = value; }
  bool IsSEOff() const { return data.isSEOff; }
  void SetIsSEOff(bool value) { data.isSEOff = value; }
  bool IsEffectOff() const { return data.isEffectOff; }
  void SetIsEffectOff(bool value) { data.isEffectOff = value; }
  bool IsHintOff() const { return data.isHintOff; }
  void SetIsHintOff(bool value) { data.isHintOff = value; }
  bool IsLanguageJapanese() const { return data.isLanguageJapanese; }
  void SetIsLanguageJapanese(bool value) { data.isLanguageJapanese = value; }
  std::int32_t AngleNo() const { return data.angleNo; }
  void SetAngleNo(std::int32_t value) { data.angleNo = value; }
  bool IsDecideTerms() const { return data.isDecideTerms; }
  void SetIsDecideTerms(bool value) { data.isDecideTerms = value; }

  // The stored angleNo as an index of the three angle choices: 0 and 1 as
  // they are, any other value 2 (the 0-degree view). `angleNo` itself keeps
  // what was stored; use this wherever the value picks from a table.
  int AngleIndex() const { return AngleIndexOf(data.angleNo); }
  static int AngleIndexOf(std::int32_t angleNo) {
    return angleNo == 0 || angleNo == 1 ? angleNo : 2;
  }
  // The board's viewing angle: 0 gives 35 degrees, 1 gives 20, any other 0.
  static float ViewAngleDegrees(std::int32_t angleNo) {
    return angleNo == 0 ? 35.0f : angleNo == 1 ? 20.0f : 0.0f;
  }

  // SaveManager.SaveOptionData with this holder's record.
  bool Save();
  // Saves when the application is paused; nothing when it resumes.
  void OnApplicationPause(bool paused);

  Data data;

 private:
  SaveManager* saveManager_;
};

}  // namespace reversi::data
