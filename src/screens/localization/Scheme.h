#pragma once

#include <optional>
#include <vector>

#include "engine/core/CodecFwd.h"
#include "engine/core/Object.h"
#include "foundation/Framework.h"

namespace QuilloTools::GeneralLocalization {

class GlobalOptoin;

// These two are nothing but a name. Content writes the name, and gets the same entry wherever it does.

class SchemeEntry : public Asset {};
class OptionEntry : public Asset {};

struct GlobalOptionPair {
    Ref<OptionEntry> optionEntry;
    /// Applied to every text that follows the scheme; may be none.
    Ref<GlobalOptoin> globalOption;
};

/// An axis along which the screens vary, such as the language or the shape of the screen.
struct Scheme {
    /// None, with an error, for an index that it lacks.
    std::optional<std::string> GetOptionName(int index) const;
    std::vector<std::string> GetAllOptionsName() const;
    void GetAllOptionsName(std::vector<std::string>* names) const;
    bool Exist(std::string_view optionName) const { return FindPair(optionName) != nullptr; }
    int OptionCount() const { return static_cast<int>(optionPairs.size()); }

    /// Both give null when there is none. The second wants that very entry.
    const GlobalOptionPair* FindPair(std::string_view optionName) const;
    const GlobalOptionPair* FindPair(const Ref<OptionEntry>& optionEntry) const;

    Ref<SchemeEntry> schemeEntry;
    Ref<OptionEntry> activeOption;
    std::vector<GlobalOptionPair> optionPairs;
};

} // namespace QuilloTools::GeneralLocalization

namespace Engine {

template <>
struct Codec<Ref<QuilloTools::GeneralLocalization::SchemeEntry>> {
    static void Read(Ref<QuilloTools::GeneralLocalization::SchemeEntry>& entry, const Reader& reader);
};

template <>
struct Codec<Ref<QuilloTools::GeneralLocalization::OptionEntry>> {
    static void Read(Ref<QuilloTools::GeneralLocalization::OptionEntry>& entry, const Reader& reader);
};

/// {"name": "Quality", "active": "High", "options": {"Low": null, "High": null}}, with each option's global value.
template <>
struct Codec<QuilloTools::GeneralLocalization::Scheme> {
    static void Read(QuilloTools::GeneralLocalization::Scheme& scheme, const Reader& reader);
};

} // namespace Engine

namespace QuilloTools::GeneralLocalization {

/// The entries that content gets for these names.
Ref<SchemeEntry> SchemeNamed(const std::string& name);
Ref<OptionEntry> OptionNamed(const std::string& name);

} // namespace QuilloTools::GeneralLocalization
