/*
 * Keeps tuning values as texts in a list and turns them into numbers or booleans at each read.
 * `Get` does the search; the index operator adds the error log, and the typed getters parse what
 * that operator returns, so a missing key is logged before its parse fails.
 */
#include "runtime/config/ConstanceManager.h"

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/TypeBuilder.h"

namespace QuilloTools {

void ConstanceManager::ConstanceInfo::Describe(TypeBuilder<ConstanceInfo>& type) {
    type.Field("key", &ConstanceInfo::key);
    type.Field("value", &ConstanceInfo::value);
    type.Field("description", &ConstanceInfo::description);
}

void ConstanceManager::Describe(TypeBuilder<ConstanceManager>& type) {
    type.Field("constances", &ConstanceManager::constances);
}

std::optional<std::string> ConstanceManager::operator[](std::string_view key) const {
    if (const ConstanceInfo* constant = Get(key))
        return constant->value;
    Log::Error("Unable to find Constance with key [{}]", key);
    return std::nullopt;
}

const ConstanceManager::ConstanceInfo* ConstanceManager::Get(std::string_view key) const {
    const auto found = std::ranges::find(constances, key, &ConstanceInfo::key);
    return found == constances.end() ? nullptr : &*found;
}

float ConstanceManager::GetFloat(std::string_view key) const {
    return ParseFloat((*this)[key].value_or(""));
}

int ConstanceManager::GetInt(std::string_view key) const {
    return ParseInt((*this)[key].value_or(""));
}

bool ConstanceManager::GetBool(std::string_view key) const {
    return ParseBool((*this)[key].value_or(""));
}

Decimal ConstanceManager::GetDecimal(std::string_view key) const {
    return Decimal::Parse((*this)[key].value_or(""));
}

// The search stops at the first match, so the new entry goes in front and hides the older one,
// which stays in the list. With "a" = "1" stored, overriding it with "2" and then "3" makes reads
// give "3". The insertion moves the entries, so pointers taken from `Get` earlier must not be used
// afterwards.
void ConstanceManager::Override(std::string key, std::string value) {
    constances.insert(constances.begin(), {std::move(key), std::move(value), {}});
}

} // namespace QuilloTools
