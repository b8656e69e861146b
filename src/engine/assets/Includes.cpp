#include "engine/assets/Includes.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/assets/AssetStore.h"
#include "engine/core/Errors.h"
#include "engine/core/Reader.h"
#include "engine/core/Service.h"

namespace Engine {
namespace {

const Json* Member(const Json& record, std::string_view key) {
    const auto found = record.find(key);
    return found == record.end() ? nullptr : &*found;
}

/// The value of the parameter when the whole of `json` is "<opening>name}".
const Json* WholeParameter(const Json& json, std::string_view opening, const Json& parameters) {
    const std::string_view text = json.is_string() ? json.get_ref<const std::string&>() : std::string_view();
    if (!text.starts_with(opening) || !text.ends_with('}'))
        return nullptr;
    return Member(parameters, text.substr(opening.size(), text.size() - opening.size() - 1));
}

/// Placeholders that are not among the parameters stay: they may belong to a loop further in.
std::string SubstituteInText(std::string text, const Json& parameters) {
    for (std::size_t start = text.find("${"); start != std::string::npos; start = text.find("${", start)) {
        const std::size_t end = text.find('}', start);
        const Json* value =
            end == std::string::npos ? nullptr : Member(parameters, text.substr(start + 2, end - start - 2));
        if (!value) {
            start += 2;
            continue;
        }
        const std::string replacement = value->is_string() ? value->get<std::string>() : value->dump();
        text.replace(start, end + 1 - start, replacement);
        start += replacement.size();
    }
    return text;
}

void AppendAll(Json& array, Json elements) {
    for (Json& element : elements)
        array.push_back(std::move(element));
}

Json Substitute(const Json& json, const Json& parameters) {
    if (const Json* value = WholeParameter(json, "${", parameters))
        return *value;
    if (json.is_string())
        return SubstituteInText(json.get<std::string>(), parameters);
    if (!json.is_structured())
        return json;

    Json result(json.type());
    for (auto member = json.begin(); member != json.end(); ++member) {
        if (json.is_object())
            result[SubstituteInText(member.key(), parameters)] = Substitute(*member, parameters);
        else if (const Json* elements = WholeParameter(*member, "${...", parameters))
            AppendAll(result, *elements);
        else
            result.push_back(Substitute(*member, parameters));
    }
    return result;
}

void Override(Json& original, Json changes, std::string_view key = {});

/// Merges each changed element into the original one that has the same `identity`, or adds it.
void OverrideElements(Json& original, Json changes, std::string_view identity) {
    const auto originalCount = static_cast<std::ptrdiff_t>(original.size());
    for (Json& change : changes) {
        const Json* wanted = Member(change, identity);
        const auto end = original.begin() + originalCount;
        const auto match = std::find_if(original.begin(), end, [&](const Json& element) {
            const Json* own = Member(element, identity);
            return wanted && own && *own == *wanted;
        });
        if (match == end)
            original.push_back(std::move(change));
        else
            Override(*match, std::move(change));
    }
}

bool KindsDiffer(const Json& a, const Json& b) {
    return a.contains("kind") && b.contains("kind") && a["kind"] != b["kind"];
}

void OverrideMembers(Json& original, Json changes) {
    for (auto& [key, change] : changes.get_ref<Json::object_t&>()) {
        if (key.starts_with('+'))
            AppendAll(original[key.substr(1)], std::move(change));
        else
            Override(original[key], std::move(change), key);
    }
}

void Override(Json& original, Json changes, std::string_view key) {
    const bool areArrays = original.is_array() && changes.is_array();
    if (original.is_object() && changes.is_object() && !KindsDiffer(original, changes))
        OverrideMembers(original, std::move(changes));
    else if (areArrays && key == "components")
        OverrideElements(original, std::move(changes), "kind");
    else if (areArrays && !changes.empty() && changes.front().contains("name"))
        OverrideElements(original, std::move(changes), "name");
    else
        original = std::move(changes);
}

Json Take(Json& record, const char* key) {
    Json value = record.contains(key) ? std::move(record[key]) : Json();
    if (record.is_object())
        record.erase(key);
    return value;
}

class Expander {
public:
    explicit Expander(std::string_view source) : m_Files{std::string(source)} {}

    Json ExpandDocument(Json document, const Json& arguments) {
        Json parameters = Take(document, "parameters");
        for (const auto& [name, value] : arguments.items()) {
            if (!parameters.contains(name))
                Fail(fmt::format("there is no parameter \"{}\"", name));
            parameters[name] = value;
        }
        // A default may be written in terms of the other parameters.
        if (parameters.is_object())
            document = Substitute(document, Substitute(parameters, parameters));
        Expand(document);
        return document;
    }

    [[noreturn]] void Fail(std::string_view problem) const {
        throw ContentError(fmt::format("{}: {}", fmt::join(m_Files, " > "), problem));
    }

private:
    static constexpr std::size_t MOST_NESTED_FILES = 16;
    static constexpr std::size_t MOST_NODES = 2'000'000;

    void Expand(Json& json) {
        if (++m_NodeCount > MOST_NODES)
            Fail("it expands without end");
        if (json.is_array())
            ExpandArray(json);
        else if (json.is_object())
            ExpandRecord(json);
        else if (json.is_string() && json.get_ref<const std::string&>().find("${") != std::string::npos)
            Fail(fmt::format("{} names an unknown parameter", json.dump()));
    }

    void ExpandRecord(Json& record) {
        const Json reference = Take(record, "include");
        const Json arguments = reference.is_null() ? Json() : Take(record, "with");
        for (Json& member : record)
            Expand(member);
        if (reference.is_null())
            return;
        Json included = Include(reference.get<std::string>(), arguments);
        if (!record.empty())
            Override(included, std::move(record));
        record = std::move(included);
    }

    void ExpandArray(Json& array) {
        Json expanded = Json::array();
        for (Json& element : array)
            AppendExpanded(expanded, std::move(element));
        array = std::move(expanded);
    }

    void AppendExpanded(Json& array, Json element) {
        if (element.contains("for"))
            return AppendRepeated(array, std::move(element));
        if (IsSwitchedOff(element))
            return;
        const bool isInclude = element.contains("include");
        Expand(element);
        if (isInclude && element.is_array())
            AppendAll(array, std::move(element));
        else
            array.push_back(std::move(element));
    }

    /// Takes the element's "when" away and tells whether it was false, null or empty text.
    static bool IsSwitchedOff(Json& element) {
        if (!element.contains("when"))
            return false;
        const Json condition = Take(element, "when");
        return condition.is_null() || condition == false || condition == "";
    }

    void AppendRepeated(Json& array, Json element) {
        constexpr std::size_t mostRounds = 1000;
        const Json rounds = Take(element, "for");
        const std::size_t count = rounds.is_array() ? rounds.size() : rounds.get<std::size_t>();
        if (count > mostRounds)
            Fail("a \"for\" has too many rounds");
        for (std::size_t i = 0; i < count; ++i) {
            Json parameters = {{"i", i}, {"n", i + 1}};
            if (rounds.is_array())
                parameters.update(rounds[i].is_object() ? rounds[i] : Json{{"it", rounds[i]}});
            AppendExpanded(array, Substitute(element, parameters));
        }
    }

    Json Include(const std::string& reference, const Json& arguments) {
        if (m_Files.size() > MOST_NESTED_FILES)
            Fail("the files include each other");
        const auto [file, document] = ReadIncluded(reference);
        m_Files.push_back(file->path);
        Json included = ExpandDocument(*document, arguments);
        m_Files.pop_back();
        if (included.is_object() && included.size() == 1 && included.contains("items"))
            return Take(included, "items");
        if (included.is_object())
            included[std::string(INCLUDED_FROM_KEY)] = file->path;
        return included;
    }

    std::pair<const AssetFile*, const Json*> ReadIncluded(const std::string& reference) const {
        try {
            return Service<AssetStore>().ReadIncluded(reference);
        } catch (const ContentError& error) {
            Fail(error.what());
        }
    }

    std::vector<std::string> m_Files;
    std::size_t m_NodeCount = 0;
};

} // namespace

Json ExpandIncludes(const Json& document, std::string_view source) {
    Expander expander(source);
    try {
        return expander.ExpandDocument(document, Json());
    } catch (const Json::exception& error) {
        expander.Fail(error.what());
    }
}

} // namespace Engine
