/*
 * Keeps the options of an axis as an ordered list of pairs, and looks them up by index, by name or
 * by entry. Names in content turn into shared entries through one registry for each entry type, so
 * pairs can be compared by entry as well as by name. Reading a scheme goes through the same
 * registry.
 */
#include "screens/localization/Scheme.h"

#include <algorithm>
#include <map>

#include "engine/core/Codec.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "screens/localization/Option.h"

namespace QuilloTools::GeneralLocalization {
namespace {

// The map type is part of the service's type, so a scheme and an option of the same name get
// separate entries. `entry` is a reference to the map's own slot: filling it on the first request
// is what registers the entry for later ones.
template <class Entry>
Ref<Entry> EntryNamed(const std::string& name) {
    Ref<Entry>& entry = Service<std::map<std::string, Ref<Entry>>>()[name];
    if (!entry) {
        entry = Make<Entry>();
        entry->setName(name);
    }
    return entry;
}

} // namespace

Ref<SchemeEntry> SchemeNamed(const std::string& name) {
    return EntryNamed<SchemeEntry>(name);
}

Ref<OptionEntry> OptionNamed(const std::string& name) {
    return EntryNamed<OptionEntry>(name);
}

std::optional<std::string> Scheme::GetOptionName(int index) const {
    if (index >= 0 && index < OptionCount())
        return optionPairs[index].optionEntry->name();
    Log::Error("Index [{}] out of range [{}].", index, OptionCount());
    return std::nullopt;
}

// A name's place in this list is the index that `GetOptionName` takes.
std::vector<std::string> Scheme::GetAllOptionsName() const {
    std::vector<std::string> names;
    for (const GlobalOptionPair& pair : optionPairs)
        names.push_back(pair.optionEntry->name());
    return names;
}

void Scheme::GetAllOptionsName(std::vector<std::string>* names) const {
    if (names)
        *names = GetAllOptionsName();
}

// The result points into `optionPairs`, so adding or removing pairs may leave it dangling.
const GlobalOptionPair* Scheme::FindPair(std::string_view optionName) const {
    const auto isNamed = [&](const GlobalOptionPair& pair) { return pair.optionEntry->name() == optionName; };
    const auto found = std::ranges::find_if(optionPairs, isNamed);
    return found == optionPairs.end() ? nullptr : &*found;
}

const GlobalOptionPair* Scheme::FindPair(const Ref<OptionEntry>& optionEntry) const {
    const auto found =
        std::ranges::find_if(optionPairs, [&](const auto& pair) { return pair.optionEntry == optionEntry; });
    return found == optionPairs.end() ? nullptr : &*found;
}

} // namespace QuilloTools::GeneralLocalization

namespace Engine {

using namespace QuilloTools::GeneralLocalization;

void Codec<Ref<SchemeEntry>>::Read(Ref<SchemeEntry>& entry, const Reader& reader) {
    entry = SchemeNamed(reader.AsText());
}

void Codec<Ref<OptionEntry>>::Read(Ref<OptionEntry>& entry, const Reader& reader) {
    entry = OptionNamed(reader.AsText());
}

// Pairs are appended to what the scheme already holds, so it should come in without any. "active"
// may be left out, which leaves the active option null. The order of the keys becomes the order of
// the option indices.
void Codec<Scheme>::Read(Scheme& scheme, const Reader& reader) {
    reader.AllowOnly({"name", "active", "options"});
    scheme.schemeEntry = reader["name"].Read<Ref<SchemeEntry>>();
    scheme.activeOption = reader.ReadOr<Ref<OptionEntry>>("active", nullptr);
    const Reader options = reader["options"];
    for (const std::string& name : options.keys())
        scheme.optionPairs.push_back({OptionNamed(name), options[name].Read<Ref<GlobalOptoin>>()});
}

} // namespace Engine
