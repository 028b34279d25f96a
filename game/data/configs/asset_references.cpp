/*
 * Gathers the asset paths that the loaded configurations name and checks them against the disk, so
 * that a missing file shows up by owner and field and not when it is first used. Collecting
 * touches no files; the check walks the collected list and reports each entry that fails. A new
 * path field in a configuration is checked only once it is added to the collector.
 */
#include "game/data/configs/asset_references.h"

#include <filesystem>

#include "engine/core/log.h"

namespace game {

std::vector<AssetReference> CollectAssetReferences(const Configs& c) {
  std::vector<AssetReference> out;
  auto add = [&out](std::string owner, std::string field, const std::string& path) {
    out.push_back({std::move(owner), std::move(field), path});
  };
  // Appends the index to the field name, so the first path of "_hitsSounds" is listed as
  // "_hitsSounds/0" and a report points at the exact element.
  auto addList = [&add](const std::string& owner, const std::string& field,
                        const std::vector<std::string>& paths) {
    for (size_t i = 0; i < paths.size(); ++i) add(owner, field + "/" + std::to_string(i), paths[i]);
  };

  // A configuration that is not loaded is skipped along with its paths, here and in the blocks
  // below, so its absence is not reported by this check.
  if (c.player) add("PlayerConfig", "PlayerCharacterTemplate", c.player->PlayerCharacterTemplate);
  if (c.allWeapons) {
    for (const auto& weapon : c.allWeapons->AllWeaponConfigsList) {
      const std::string owner = "WeaponConfig " + std::string(EnumName(weapon->Name));
      add(owner, "Template", weapon->Template);
      // The muzzle configuration is an object of its own and may be absent; its path is listed
      // under the weapon that uses it.
      if (weapon->MuzzleConfig) add(owner, "MuzzleConfig/Template", weapon->MuzzleConfig->Template);
      add(owner, "ShootSoundTemplate", weapon->ShootSoundTemplate);
      add(owner, "ReloadSoundTemplate", weapon->ReloadSoundTemplate);
      add(owner, "MuzzleEffect", weapon->MuzzleEffect);
      add(owner, "Icon", weapon->Icon);
    }
  }
  if (c.allEnemies)
    for (const auto& enemy : c.allEnemies->EnemeisConfigs)
      add("EnemyConfig " + std::string(EnumName(enemy->Type)), "TemplateBuilder", enemy->TemplateBuilder);
  if (c.allCharacters) {
    add("AllCharactersConfig", "HitBloodEffect", c.allCharacters->HitBloodEffect);
    addList("AllCharactersConfig", "_hitsSounds", c.allCharacters->hitsSounds());
    addList("AllCharactersConfig", "_killedSounds", c.allCharacters->killedSounds());
  }
  if (c.weaponsUi) {
    add("WeaponsUiConfig", "WeaponItemViewModelTemplate", c.weaponsUi->WeaponItemViewModelTemplate);
    add("WeaponsUiConfig", "WeaponAlertViewModelTemplate", c.weaponsUi->WeaponAlertViewModelTemplate);
    add("WeaponsUiConfig", "SelectedWeaponSprite", c.weaponsUi->SelectedWeaponSprite);
    add("WeaponsUiConfig", "DeselectedWeaponSprite", c.weaponsUi->DeselectedWeaponSprite);
  }
  if (c.sound) {
    addList("SoundConfig", "AllMenuMusicTemplates", c.sound->AllMenuMusicTemplates);
    addList("SoundConfig", "AllOnLevelMusicTemplates", c.sound->AllOnLevelMusicTemplates);
    // Dictionary entries are labelled by the sound's name instead of an index.
    for (const auto& [name, path] : c.sound->SoundsDictionary)
      add("SoundConfig", "SoundsDictionary/" + std::string(EnumName(name)), path);
  }
  return out;
}

std::vector<std::string> CheckAssetReferences(const Configs& configs, const std::string& assetsDir) {
  std::vector<std::string> missing;
  for (const AssetReference& ref : CollectAssetReferences(configs)) {
    // With an error code the file test does not throw: a path that cannot be examined gives false
    // and is listed as missing.
    std::error_code ec;
    // An empty path counts as missing too, so a field left unset is reported with '' as its asset.
    // A folder of the right name does not pass either, since only regular files do.
    if (!ref.path.empty() &&
        std::filesystem::is_regular_file(std::filesystem::path(assetsDir) / ref.path, ec))
      continue;
    missing.push_back(ref.owner + ": " + ref.field + ": no asset '" + ref.path + "'");
    // Logs the very text that is returned, so the log and the result agree line by line.
    engine::log::Error(missing.back());
  }
  return missing;
}

}  // namespace game
