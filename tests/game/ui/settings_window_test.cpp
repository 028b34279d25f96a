/*
 * Follows the two sound volumes between the save record, the settings window's view model, its
 * sliders and the stored file. A test puts volumes into a record and starts the game with it, then
 * changes them by a drag or through the settings feature. The fixture's count of stored records
 * shows that live changes write nothing until the window is closed.
 */
#include <gtest/gtest.h>

#include "game/services/settings_feature.h"
#include "tests/game/ui/menu_fixture.h"

namespace {

struct SettingsWindow : test::MenuFixture {
  static constexpr const char* kSfx = "Canvas/SettingsWindow/Panel/SfxSlider";
  static constexpr const char* kMusic = "Canvas/SettingsWindow/Panel/MusicSlider";
  static constexpr const char* kTrack = "Canvas/SettingsWindow/Panel/SfxSlider/HandleArea";

  // The volumes go into the record before Start, which takes the record over and initialises the
  // windows from it.
  void StartWithVolumes(float sfx, float music) {
    auto record = test::StartingRecord();
    record->SettingsSaveData.SfxVolume.SetValue(sfx);
    record->SettingsSaveData.MusicVolume.SetValue(music);
    Start(std::move(record));
  }
  // A screen point at `t` of the effect slider's track.
  glm::vec2 OnSfxTrack(float t) {
    // Interpolates across the track's screen rectangle at mid height: with edges at x 100 and 300,
    // a `t` of 0.75 gives 100 + 200 * 0.75 = 250.
    const engine::ui::Rect r = engine::ui::RectOf(Obj(kTrack)).ComputeScreenRect();
    return {r.min.x + (r.max.x - r.min.x) * t, r.center().y};
  }
};

}  // namespace

TEST_F(SettingsWindow, StartUpMovesTheSlidersToTheSavedVolumesAndStoresNothing) {
  int sfxChanges = 0;
  StartWithVolumes(0.3f, 0.8f);
  auto watch = save->GetSFXVolume().Subscribe([&](float) { ++sfxChanges; });
  EXPECT_FLOAT_EQ(SliderAt(kSfx).value(), 0.3f);
  EXPECT_FLOAT_EQ(SliderAt(kMusic).value(), 0.8f);
  EXPECT_FLOAT_EQ(settings->SfxVolume.Value(), 0.3f);
  EXPECT_FLOAT_EQ(save->GetMusicVolume().Value(), 0.8f);
  EXPECT_EQ(sfxChanges, 1);  // the push on subscribe only
  EXPECT_EQ(saves, 0);
  EXPECT_FALSE(std::filesystem::exists(save->store().PathOf(game::SaveFeature::kSaveKey)));
}

TEST_F(SettingsWindow, ADragChangesTheLiveRecordAtOnceAndClosingStoresItOnce) {
  StartWithVolumes(0.3f, 0.8f);
  overlay->Open();
  overlay->OpenSettingsWindowCommand.Execute();
  EXPECT_TRUE(settings->IsOpend.Value());
  Steps(1);

  // The drag begins at 0.3 because the saved volume has put the slider there.
  script.Drag(OnSfxTrack(0.3f), OnSfxTrack(0.75f), 4);
  Play();
  EXPECT_NEAR(save->GetSFXVolume().Value(), 0.75f, 0.01f);
  EXPECT_NEAR(settings->SfxVolume.Value(), save->GetSFXVolume().Value(), 1e-6f);
  EXPECT_FLOAT_EQ(save->GetMusicVolume().Value(), 0.8f);
  EXPECT_EQ(saves, 0) << "a drag is not a save point";

  // Compared as a difference, because sounds from opening the window may still be alive.
  const int clicksBefore = ClickSounds();
  script.Tap(CentreOf("Canvas/SettingsWindow/Panel/CloseButton"));
  Play();
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(ClickSounds() - clicksBefore, 1);
  EXPECT_FALSE(settings->IsOpend.Value());
  EXPECT_FALSE(Obj("Canvas/SettingsWindow").activeSelf());

  // Reads the file itself, since the live record already held the new volume before anything was
  // stored.
  const auto stored =
      nlohmann::json::parse(test::SaveDir::Read(save->store().PathOf(game::SaveFeature::kSaveKey)));
  EXPECT_NEAR(stored["SettingsSaveData"]["SfxVolume"].get<float>(), 0.75f, 0.01f);
}

TEST_F(SettingsWindow, TheWindowFollowsVolumesChangedElsewhere) {
  StartWithVolumes(0.3f, 0.8f);
  // Goes round the window to the feature; with no frame before the checks, the view model and the
  // slider must both follow at once.
  Resolve<game::SettingsFeature>().ChangeMusicSoundVolume(0.1f);
  EXPECT_FLOAT_EQ(settings->MusicVolume.Value(), 0.1f);
  EXPECT_FLOAT_EQ(SliderAt(kMusic).value(), 0.1f);
  EXPECT_EQ(saves, 0);
}
