/*
 * Changes and tests balances directly in the save record's entries, looking the entry up anew on
 * each call.
 */
#include "game/services/money_feature.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/di/resolver.h"
#include "game/services/save_feature.h"
#include "game/tools/saturating.h"

namespace game {

namespace {

// Returns null after logging, so callers must check. A type outside the enum is logged as its
// number.
std::shared_ptr<MoneySaveData> Entry(SaveFeature& save, MoneyType type, const char* operation) {
  std::shared_ptr<MoneySaveData> entry = save.GetMoneySaveData(type);
  if (!entry)
    engine::log::Error(
        "MoneyFeature.{}: the save record has no {} entry", operation,
        IsDefined(type) ? std::string(EnumName(type)) : std::to_string(static_cast<int>(type)));
  return entry;
}

}  // namespace

void MoneyFeature::Inject(engine::di::Resolver& resolver) { _saveFeature = &resolver.Resolve<SaveFeature>(); }

// A negative value lowers the balance, with no floor at 0.
void MoneyFeature::IncreaseMoney(MoneyType type, int value) {
  if (auto entry = Entry(*_saveFeature, type, "IncreaseMoney"))
    entry->Value.SetValue(SaturatingAdd(entry->Value.Value(), value));
}

// Taking 50 from 30 gives -20, which is stored as 0.
void MoneyFeature::DecreaseMoney(MoneyType type, int value) {
  if (auto entry = Entry(*_saveFeature, type, "DecreaseMoney"))
    entry->Value.SetValue(std::max(SaturatingSub(entry->Value.Value(), value), 0));
}

// A missing entry answers false, even for a value of 0.
bool MoneyFeature::HaveMoney(MoneyType type, int value) {
  auto entry = Entry(*_saveFeature, type, "HaveMoney");
  return entry && entry->Value.Value() >= value;
}

bool MoneyFeature::HaveSomeMoney(MoneyType type) {
  auto entry = Entry(*_saveFeature, type, "HaveSomeMoney");
  return entry && entry->Value.Value() > 0;
}

}  // namespace game
