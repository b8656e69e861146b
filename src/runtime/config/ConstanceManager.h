#pragma once

#include <optional>
#include <vector>

#include "engine/core/Decimal.h"
#include "foundation/SingletonScriptableObject.h"

namespace QuilloTools {

/// The game's tuning values, as named texts. Of two with one name, the first counts.
class ConstanceManager : public SingletonScriptableObject<ConstanceManager> {
public:
    struct ConstanceInfo {
        static void Describe(TypeBuilder<ConstanceInfo>& type);

        std::string key;
        std::string value;
        std::string description;
    };

    static void Describe(TypeBuilder<ConstanceManager>& type);

    /// None for a missing constant, which is logged as an error.
    std::optional<std::string> operator[](std::string_view key) const;
    /// For optional constants: null when it is missing, with nothing logged.
    const ConstanceInfo* Get(std::string_view key) const;

    /// These throw FormatError for a constant that is missing or does not parse.
    float GetFloat(std::string_view key) const;
    int GetInt(std::string_view key) const;
    bool GetBool(std::string_view key) const;
    Decimal GetDecimal(std::string_view key) const;

    /// Gives a constant another value for this run, as a command-line switch does.
    void Override(std::string key, std::string value);

    std::vector<ConstanceInfo> constances;
};

} // namespace QuilloTools
