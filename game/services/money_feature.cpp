#include "game/services/money_feature.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/log.h"
#include "engine/di/resolver.h"
#include "game/services/save_feature.h"

namespace game {

namespace {

int Saturate(int64_t value) {
  return static_cast<int>(
      std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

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

void MoneyFeature::IncreaseMoney(MoneyType type, int value) {
  if (auto entry = Entry(*_saveFeature, type, "IncreaseMoney"))
    entry->Value.SetValue(Saturate(int64_t{entry->Value.Value()} + value));
}

void MoneyFeature::DecreaseMoney(MoneyType type, int value) {
  if (auto entry = Entry(*_saveFeature, type, "DecreaseMoney"))
    entry->Value.SetValue(Saturate(std::max<int64_t>(int64_t{entry->Value.Value()} - value, 0)));
}

bool MoneyFeature::HaveMoney(MoneyType type, int value) {
  auto entry = Entry(*_saveFeature, type, "HaveMoney");
  return entry && entry->Value.Value() >= value;
}

bool MoneyFeature::HaveSomeMoney(MoneyType type) {
  auto entry = Entry(*_saveFeature, type, "HaveSomeMoney");
  return entry && entry->Value.Value() > 0;
}

}  // namespace game
