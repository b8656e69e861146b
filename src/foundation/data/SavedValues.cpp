#include "foundation/data/SavedValues.h"

#include <algorithm>
#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/core/Json.h"
#include "engine/core/Numbers.h"
#include "engine/core/Reader.h"
#include "foundation/data/Data.h"
#include "foundation/data/DataManager.h"
#include "foundation/values/Values.h"
#include "foundation/variables/Constance.h"

namespace QuilloTools::SavedValues {
namespace {

// Numbers

bool IsNumber(const Value& value) {
    return value.Is<int>() || value.Is<float>();
}

/// The number that the value spells, of the kind of `sample`; an int must fit 32 bits rather than stop at their end.
Value NumberOfKind(const Value& value, const Value& sample) {
    if (!sample.Is<int>())
        return VariableUtils::Detail::ToNumber(value, typeid(float));
    const float number = ParseFloat(value.ToString());
    // The largest int has no float of its own: 2147483647 reads as 2147483648.
    if (!(number >= -2147483648.0f && number < 2147483648.0f))
        throw RangeError(fmt::format("{} doesn't fit 32 bits", value.ToString()));
    return VariableUtils::Detail::ToNumber(value, typeid(int));
}

/// Why a count, a score or a volume is none that the game saved, or empty when it may be.
std::string ProblemBelowZero(const Value& number) {
    const bool isBelowZero = number.Is<int>() ? number.Get<int>() < 0 : number.Is<float>() && number.Get<float>() < 0;
    return isBelowZero ? fmt::format("{} is below zero, which the game never saves there", number.ToString())
                       : std::string();
}

void ThrowIfBelowZero(const Value& number) {
    if (const std::string problem = ProblemBelowZero(number); !problem.empty())
        throw RangeError(problem);
}

// Reading

/// What a place in a saved entry holds, which decides what stands there when it can't be read.
enum class Slot {
    Variable, ///< a field of a data object or a record
    Element,  ///< a list's element, which leaves the list
    Other,    ///< anything inside an object of a kind, such as a literal's value
};

/// Marks where the bytes held what JSON has no form for. No saved key starts with a nul.
constexpr char STAND_IN_KEY[] = "\0unreadable";
const std::string standInKey(STAND_IN_KEY, sizeof(STAND_IN_KEY) - 1);

Json StandIn(const std::string& why) {
    return {{standInKey, why}};
}

/// Why the node stands for a value that the bytes held and JSON can't, or none when it is no stand-in.
const std::string* StandInWhy(const Json& node) {
    if (!node.is_object() || node.size() != 1)
        return nullptr;
    const auto why = node.find(standInKey);
    return why == node.end() ? nullptr : why->get_ptr<const std::string*>();
}

bool HoldsStandIn(const Json& node) {
    if (StandInWhy(node))
        return true;
    if (!node.is_structured())
        return false;
    return std::ranges::any_of(node, [](const Json& child) { return HoldsStandIn(child); });
}

/// What the reader says of the node, as ".result: expected a 32-bit number", or empty when it can be read. A place
/// `within` the node that the problem starts with is taken off, so that the problem is told from there.
std::string ProblemReading(const Json& node, std::string_view within = "") {
    try {
        Reader(node, "").Read<Ref<Object>>();
        return {};
    } catch (const std::exception& error) {
        std::string_view problem = error.what();
        if (problem.starts_with(within))
            problem.remove_prefix(within.size());
        if (problem.starts_with(": "))
            problem.remove_prefix(2);
        return std::string(problem);
    }
}

std::string LeavesItsList(const std::string& path, const std::string& problem) {
    return fmt::format("The saved \"{0}\" can't be read, so it leaves its list: {1}", path, problem);
}

Json UnreadableHolder(const std::string& problem) {
    return {{"kind", "Values::Unreadable"}, {"result", problem}};
}

/// What a reading says of the parts it left out, to be logged once it is known that they alone are lost.
using Warnings = std::vector<std::string>;

/// Puts what stands for a value that can't be read in the node's place; false for an element, which leaves its list.
bool GiveUp(Json& node, const std::string& path, Slot slot, const std::string& problem, Warnings& warnings) {
    if (slot == Slot::Element) {
        warnings.push_back(LeavesItsList(path, problem));
        return false;
    }
    node = slot == Slot::Variable ? Json{{"kind", "Constance"}, {"value", UnreadableHolder(problem)}}
                                  : UnreadableHolder(problem);
    return true;
}

bool Mend(Json& node, const std::string& path, Slot slot, Warnings& warnings, bool isKnownUnreadable);

void MendElements(Json& list, const std::string& path, Warnings& warnings) {
    Json::array_t kept;
    kept.reserve(list.size());
    for (std::size_t index = 0; index < list.size(); ++index) {
        if (Mend(list[index], fmt::format("{}[{}]", path, index), Slot::Element, warnings, false))
            kept.push_back(std::move(list[index]));
    }
    list = std::move(kept);
}

/// The members of a map of fields, such as a record's, are fields.
void MendFields(Json& node, const std::string& path, Warnings& warnings) {
    for (auto& [key, child] : node.items()) {
        if (child.is_array())
            MendElements(child, path, warnings);
        else if (child.is_object())
            Mend(child, path + '/' + key, Slot::Variable, warnings, false);
    }
}

/// Keeps the element if it can be read alone in the place of the list `key`, a member of `node`; if it can't, it is
/// mended, then tried alone again.
void KeepElementIfReadableHere(Json& node, const std::string& key, Json element, const std::string& path,
                               Json::array_t& kept, Warnings& warnings) {
    Json& list = node[key];
    list = Json::array_t{std::move(element)};
    if (!HoldsStandIn(list) && ProblemReading(node).empty()) {
        kept.push_back(std::move(list[0]));
        return;
    }
    if (!Mend(list[0], path, Slot::Element, warnings, false))
        return;
    // Where it stands alone is no place in the saved list, so the problem is told from the element's own place.
    const std::string place = Reader(node, "")[key][0].place();
    if (const std::string problem = ProblemReading(node, place); !problem.empty())
        warnings.push_back(LeavesItsList(path, problem));
    else
        kept.push_back(std::move(list[0]));
}

/// A list's elements are read as the kind of list says, so an element that is no object, such as a number in a list of
/// records, can only be judged in its place: each is tried there alone, beside the rest of the node. An element that
/// can be read costs one reading of the node without the rest of the list, so mending stays linear.
void MendElementsHere(Json& node, const std::string& path, Warnings& warnings) {
    for (auto& [key, child] : node.items()) {
        if (!child.is_array())
            continue;
        Json::array_t elements = std::move(child.get_ref<Json::array_t&>());
        Json::array_t kept;
        kept.reserve(elements.size());
        for (std::size_t index = 0; index < elements.size(); ++index) {
            const std::string elementPath = fmt::format("{}[{}]", path, index);
            KeepElementIfReadableHere(node, key, std::move(elements[index]), elementPath, kept, warnings);
        }
        child = std::move(kept);
    }
}

/// A number holder keeps a number of the other kind, or a text that spells one, as its readers would read it: 250.0
/// or "250" as 250 in an integer holder.
void FitNumberToItsHolder(Json& node) {
    const Json& kind = node["kind"];
    const bool isInteger = kind == "Values::Integer";
    const auto result = node.find("result");
    if ((!isInteger && kind != "Values::Float") || result == node.end())
        return;
    const bool isOfItsKind = isInteger ? result->is_number_integer() : result->is_number_float();
    if (isOfItsKind || (!result->is_number() && !result->is_string()))
        return;
    try {
        const Value saved = result->is_string() ? Value(result->get<std::string>()) : Value(result->get<float>());
        const Value number = NumberOfKind(saved, isInteger ? Value(0) : Value(0.0f));
        *result = isInteger ? Json(number.Get<int>()) : Json(number.Get<float>());
    } catch (const Error&) {
        // It stays as it is, and so can't be read.
    }
}

/// The node's one member that is an object or a list, or none when it has none or several.
Json* OnlyPart(Json& node) {
    Json* only = nullptr;
    for (auto& [key, child] : node.items()) {
        if (!child.is_structured())
            continue;
        if (only)
            return nullptr;
        only = &child;
    }
    return only;
}

/// Mends the node in place so that it can be read: its parts that can't be read are left out or stand as
/// `Values::Unreadable`, and where that is not enough, so does the node itself. False for an element that must leave
/// its list. A node known not to be read as it stands is not tried first, and nor is its only part: that is most
/// likely what failed, so a deep field is read a few times rather than once for each level.
bool Mend(Json& node, const std::string& path, Slot slot, Warnings& warnings, bool isKnownUnreadable) {
    if (const std::string* why = StandInWhy(node))
        return GiveUp(node, path, slot, *why, warnings);
    // An object without a kind is a map of fields, such as a record's.
    if (!node.is_object() || !node.contains("kind")) {
        if (node.is_object())
            MendFields(node, path, warnings);
        return true;
    }
    if (!isKnownUnreadable && !HoldsStandIn(node) && ProblemReading(node).empty())
        return true;
    for (const auto& [key, child] : node.items()) {
        if (const std::string* why = StandInWhy(child))
            return GiveUp(node, path, slot, *why, warnings);
    }

    // What the parts say counts only if mending them is enough; otherwise the node as a whole is what is lost.
    Warnings ofParts;
    FitNumberToItsHolder(node);
    const Json* onlyPart = OnlyPart(node);
    for (auto& [key, child] : node.items()) {
        if (child.is_object())
            Mend(child, path, Slot::Other, ofParts, &child == onlyPart);
    }
    MendElementsHere(node, path, ofParts);
    const std::string problem = ProblemReading(node);
    if (!problem.empty())
        return GiveUp(node, path, slot, problem, warnings);
    std::ranges::move(ofParts, std::back_inserter(warnings));
    return true;
}

/// A field that can't be read costs only itself: what stands in its place gives way to the default.
Ref<IVariable> ReadField(Json node, const std::string& path, bool mayHoldStandIns) {
    const std::string place = path + ": ";
    if (!mayHoldStandIns || !HoldsStandIn(node)) {
        try {
            return Reader(node, place).Read<Ref<IVariable>>();
        } catch (const std::exception&) {
            // Mended below.
        }
    }
    Warnings warnings;
    Mend(node, path, Slot::Variable, warnings, true);
    Ref<IVariable> field;
    try {
        field = Reader(node, place).Read<Ref<IVariable>>();
    } catch (const std::exception& error) {
        warnings.clear();
        GiveUp(node, path, Slot::Variable, error.what(), warnings);
        field = Reader(node, place).Read<Ref<IVariable>>();
    }
    for (const std::string& warning : warnings)
        PlayerData::WarnMended("{}", warning);
    return field;
}

// Names

/// Something saved under a name that the game neither reads nor writes there, as a bit flipped in a name leaves it.
void WarnUnknownName(const std::string& path) {
    PlayerData::WarnMended("The saved \"{}\" has a name that the game doesn't keep there, so it is left out", path);
}

/// A data object's own field, or a key that the game adds to it.
bool IsNameOf(const SingletonDataObject& data, const std::string& key, const SavedShapes& shapes) {
    if (data.Default(key))
        return true;
    const SavedShapes::AddedKey* added = shapes.addedKeys.Find(data.name());
    return added && added->isNamed(key);
}

// Records

using Shape = SavedShapes::Fields;

std::string RecordPath(const std::string& listPath, std::size_t index) {
    return fmt::format("{}[{}]", listPath, index);
}

/// The kinds that a record's own fields must have: its template's literals, and what the game reads in it.
Shape ShapeOf(Datas::Data& record, const SavedShapes::Record* rule, const OrderedMap<Ref<IData>>& datas) {
    Shape shape;
    if (!record.uid().empty()) {
        for (const auto& [key, variable] : datas.At(record.uid())->fields()) {
            if (variable.As<Constance>())
                shape[key] = {variable->result(), false};
        }
    }
    if (rule) {
        for (const auto& [key, field] : rule->fields(record))
            shape[key] = field;
    }
    return shape;
}

/// The template's own default, or one of the kind given.
Ref<IVariable> DefaultOf(Datas::Data& record, const std::string& key, const SavedShapes::Field& field,
                         const OrderedMap<Ref<IData>>& datas) {
    if (!record.uid().empty()) {
        if (const Ref<IVariable>* variable = datas.At(record.uid())->fields().Find(key);
            variable && variable->As<Constance>())
            return *variable;
    }
    return Constance::Of(field.kind);
}

/// Where the game tells what such a record holds, a field of any other name is of no use to it. A field that the
/// template works out is left to the check of those.
void LeaveOutUnknownFields(Datas::Data& record, const std::string& path, const Shape& shape,
                           const SavedShapes::Record* rule, const OrderedMap<Ref<IData>>& datas) {
    if (!rule && record.uid().empty())
        return;
    const Fields* ofTemplate = record.uid().empty() ? nullptr : &datas.At(record.uid())->fields();
    record.ownFields().RemoveIf([&](const auto& entry) {
        const std::string& key = entry.first;
        const bool isUnknown = !shape.Contains(key) && !(ofTemplate && ofTemplate->Contains(key));
        if (isUnknown)
            WarnUnknownName(path + DataManager::splitChar + key);
        return isUnknown;
    });
}

/// Gives each field that doesn't fit its default, with a warning; or, where a needed one doesn't fit, the reason why
/// the record is of no use.
std::string FitRecord(Datas::Data& record, const std::string& path, const SavedShapes::Record* rule,
                      const OrderedMap<Ref<IData>>& datas) {
    const Shape shape = ShapeOf(record, rule, datas);
    Fields& own = record.ownFields();
    for (const auto& [key, field] : shape) {
        const Ref<IVariable>* saved = own.Find(key);
        const Ref<IVariable> fallback = DefaultOf(record, key, field, datas);
        if (!saved) {
            if (field.isNeeded)
                return fmt::format("it has no \"{}\"", key);
            // A record of a template keeps each of its literals as its own, so that what the game sets there is saved.
            if (!record.uid().empty())
                own[key] = DeepCopy(fallback);
            continue;
        }
        try {
            own[key] = Fit(fallback, *saved);
            if (field.isCount)
                ThrowIfBelowZero(own[key]->result());
        } catch (const Error& error) {
            if (field.isNeeded)
                return fmt::format("its \"{}\" is not what the game reads there: {}", key, error.what());
            PlayerData::WarnMended(
                "The saved \"{0}/{1}\" is not what the game reads there, so its default is used: {2}", path, key,
                error.what());
            own[key] = DeepCopy(fallback);
        }
    }
    LeaveOutUnknownFields(record, path, shape, rule, datas);
    // A literal over a field that the template works out would stand in for the working out.
    if (!record.uid().empty()) {
        const Fields& fields = datas.At(record.uid())->fields();
        own.RemoveIf([&](const auto& entry) {
            const Ref<IVariable>* templateField = fields.Find(entry.first);
            const bool isWorkedOut = templateField && !templateField->template As<Constance>();
            if (isWorkedOut)
                PlayerData::WarnMended(
                    "The saved \"{0}/{1}\" is worked out by the game, so the saved one is passed over", path,
                    entry.first);
            return isWorkedOut;
        });
    }
    return rule ? rule->problem(record) : std::string();
}

void CheckFields(Fields& fields, const std::string& where, const SavedShapes& shapes,
                 const OrderedMap<Ref<IData>>& datas);

/// Why the element has no place in the list, or empty when it has one.
std::string ProblemOfElement(const Value& element, const std::string& path, const SavedShapes::Record* rule,
                             bool isOfRecords, const SavedShapes& shapes, const OrderedMap<Ref<IData>>& datas) {
    const Ref<Datas::Data> record = element.AsRef<Datas::Data>();
    if (element.isNone())
        return "it holds nothing";
    if (isOfRecords && !record)
        return fmt::format("it holds a value of type {} where a record belongs", element.typeName());
    if (!record) {
        const auto* problem = shapes.elements.Find(path.substr(0, path.rfind('[')));
        return problem ? (*problem)(element) : std::string();
    }
    // Every reading of it would fail.
    if (!record->uid().empty() && !datas.Contains(record->uid()))
        return fmt::format("it is a record of \"{}\", which the game lacks", record->uid());
    const std::string problem = FitRecord(*record, path, rule, datas);
    if (problem.empty())
        CheckFields(record->ownFields(), path, shapes, datas);
    return problem;
}

Value ValueOf(const Ref<IValue>& element) {
    return element ? element->result() : Value();
}

Value ValueOf(const Ref<IData>& element) {
    return element;
}

/// Each element of which `problemOf(element, path)` tells why it is of no use leaves the list, with a warning.
template <class Element, class ProblemOf>
void LeaveOutOfList(List<Element>& list, const std::string& path, const ProblemOf& problemOf) {
    std::size_t index = 0;
    std::erase_if(list.items, [&](const Element& element) {
        const std::string elementPath = RecordPath(path, index++);
        const std::string problem = problemOf(element, elementPath);
        if (!problem.empty())
            PlayerData::WarnMended("The saved \"{0}\" is of no use to the game, so it leaves its list: {1}",
                                   elementPath, problem);
        return !problem.empty();
    });
}

template <class Element>
void CheckList(List<Element>& list, const std::string& path, const SavedShapes::Record* rule, bool isOfRecords,
               const SavedShapes& shapes, const OrderedMap<Ref<IData>>& datas) {
    LeaveOutOfList(list, path, [&](const Element& element, const std::string& elementPath) {
        return element ? ProblemOfElement(ValueOf(element), elementPath, rule, isOfRecords, shapes, datas)
                       : "it holds nothing";
    });
}

/// A list of plain values, such as uids, holds only those that name something that the game has.
template <class Element>
void CheckValues(const Value& value, const std::string& path, const SavedShapes& shapes) {
    const Ref<List<Element>> list = value.AsRef<List<Element>>();
    const auto* problemOf = shapes.elements.Find(path);
    if (list && problemOf)
        LeaveOutOfList(*list, path, [&](const Element& element, const std::string&) { return (*problemOf)(element); });
}

/// False when the value is not a list.
bool CheckAnyList(const Value& value, const std::string& path, const SavedShapes::Record* rule, bool isOfRecords,
                  const SavedShapes& shapes, const OrderedMap<Ref<IData>>& datas) {
    if (const Ref<HolderList> holders = value.AsRef<HolderList>()) {
        CheckList(*holders, path, rule, isOfRecords, shapes, datas);
        return true;
    }
    if (const Ref<RecordList> records = value.AsRef<RecordList>()) {
        CheckList(*records, path, rule, isOfRecords, shapes, datas);
        return true;
    }
    return false;
}

void CheckFields(Fields& fields, const std::string& where, const SavedShapes& shapes,
                 const OrderedMap<Ref<IData>>& datas) {
    for (const auto& [key, variable] : fields) {
        if (!variable.As<Constance>())
            continue;
        const std::string path = where + DataManager::splitChar + key;
        const SavedShapes::Record* rule = shapes.records.Find(path);
        const Value value = variable->result();
        CheckAnyList(value, path, rule, rule != nullptr, shapes, datas);
        CheckValues<std::string>(value, path, shapes);
        CheckValues<int>(value, path, shapes);
    }
}

// Keys that the game adds

/// Why the saved key is of no use, or empty when it holds what the game keeps there.
std::string ProblemOfAddedKey(Ref<IVariable>& variable, const std::string& path, const SavedShapes::AddedKey& added,
                              const SavedShapes& shapes, const OrderedMap<Ref<IData>>& datas) {
    if (!variable)
        return "it holds nothing";
    if (!added.records) {
        try {
            variable = Fit(Constance::Of(added.kind), variable);
            const auto [name, key] = DataManager::SplitPath(path);
            if (shapes.isNeverBelowZero(name, key))
                ThrowIfBelowZero(variable->result());
            return {};
        } catch (const Error& error) {
            return error.what();
        }
    }
    const Ref<Constance> literal = variable.As<Constance>();
    const bool isList = literal && CheckAnyList(literal->result(), path, &*added.records, true, shapes, datas);
    return isList ? std::string() : "it is not a list";
}

void CheckAddedKeys(SingletonDataObject& data, const SavedShapes::AddedKey& added, const SavedShapes& shapes,
                    const OrderedMap<Ref<IData>>& datas) {
    data.fields().RemoveIf([&](auto& entry) {
        auto& [key, variable] = entry;
        if (data.Default(key))
            return false;
        const std::string path = data.name() + DataManager::splitChar + key;
        const std::string problem = ProblemOfAddedKey(variable, path, added, shapes, datas);
        if (!problem.empty())
            PlayerData::WarnMended("The saved \"{0}\" is not what the game keeps there, so it is left out: {1}", path,
                                   problem);
        return !problem.empty();
    });
}

/// A count, a score or a volume below zero gives way to its default.
void CheckNumbersBelowZero(SingletonDataObject& data, const SavedShapes& shapes) {
    for (const auto& [key, variable] : Fields(data.fields())) {
        if (!data.Default(key) || !variable.As<Constance>() || !shapes.isNeverBelowZero(data.name(), key))
            continue;
        const Value number = variable->result();
        if (!ProblemBelowZero(number).empty())
            data.RestoreDefault(
                key, fmt::format("holds {}, below zero, which the game never saves there", number.ToString()));
    }
}

/// A list that the game keeps records in must be a list that can hold them: its formulas and readers look for fields.
void CheckRecordLists(SingletonDataObject& data, const SavedShapes& shapes) {
    for (const auto& [key, variable] : Fields(data.fields())) {
        if (!shapes.records.Contains(data.name() + DataManager::splitChar + key))
            continue;
        const Value value = variable ? variable->result() : Value();
        if (!value.AsRef<HolderList>() && !value.AsRef<RecordList>())
            data.RestoreDefault(key, "is no list that can hold records");
    }
}

// What a new player has

/// The element's value: a holder's result, or the element itself.
Value ElementAt(const ListBase& list, std::size_t index) {
    if (const auto* holders = dynamic_cast<const HolderList*>(&list))
        return ValueOf(holders->items[index]);
    return list.ValueAt(index);
}

Value FieldOf(IData& record, const std::string& key) {
    const Ref<IVariable>* variable = record.fields().Find(key);
    return variable && *variable ? (*variable)->result() : Value();
}

/// Tells whether a saved element is the default one: a record by the fields that its shape can't do without (an item's
/// type and index), so that any record is it where the shape names none; any other value by itself.
class Identity {
public:
    Identity(const Value& element, const SavedShapes::Record* rule) : m_Element(element) {
        m_Record = element.AsRef<Datas::Data>();
        if (!m_Record || !rule)
            return;
        for (const auto& [key, field] : rule->fields(*m_Record)) {
            if (field.isNeeded)
                m_Keys.push_back(key);
        }
    }

    bool IsOf(const Value& saved) const {
        if (!m_Record)
            return saved == m_Element;
        const Ref<Datas::Data> record = saved.AsRef<Datas::Data>();
        return record && std::ranges::all_of(m_Keys, [&](const std::string& key) {
                   return FieldOf(*record, key) == FieldOf(*m_Record, key);
               });
    }

private:
    Value m_Element;
    Ref<Datas::Data> m_Record;
    std::vector<std::string> m_Keys;
};

/// The first saved element that is the default one, or none.
std::optional<Value> Find(const ListBase& list, const Identity& identity) {
    for (std::size_t index = 0; index < list.count(); ++index) {
        if (Value element = ElementAt(list, index); identity.IsOf(element))
            return element;
    }
    return std::nullopt;
}

bool IsBelow(const Value& number, const Value& least) {
    const auto asDouble = [](const Value& value) {
        return value.Is<int>() ? static_cast<double>(value.Get<int>()) : static_cast<double>(value.Get<float>());
    };
    return !number.isNumber() || asDouble(number) < asDouble(least);
}

/// Raises each count of the saved record that is below the default record's; true when it raised one.
bool RaiseCounts(const Value& saved, const Value& element, const SavedShapes::Record* rule) {
    const Ref<Datas::Data> record = saved.AsRef<Datas::Data>();
    const Ref<Datas::Data> least = element.AsRef<Datas::Data>();
    if (!record || !least || !rule)
        return false;
    bool isRaised = false;
    for (const auto& [key, field] : rule->fields(*least)) {
        const Value floor = FieldOf(*least, key);
        if (!field.isCount || !floor.isNumber() || !IsBelow(FieldOf(*record, key), floor))
            continue;
        // The record's own field is the one saved, and a view over its template shares it.
        if (const Ref<IVariable>* own = record->ownFields().Find(key); own && *own)
            (*own)->setResult(floor);
        else
            record->Set(key, floor);
        isRaised = true;
    }
    return isRaised;
}

template <class Element>
bool InsertInto(ListBase& list, std::size_t place, std::optional<Element> element) {
    auto* typed = dynamic_cast<List<Element>*>(&list);
    if (!typed || !element)
        return false;
    const std::size_t at = std::min(place, typed->items.size());
    typed->items.insert(typed->items.begin() + static_cast<std::ptrdiff_t>(at), std::move(*element));
    return true;
}

/// Puts a copy of the default element at its place among the defaults, or at the end of a shorter list. False for a
/// list of other elements, which gives way to its default when it is read.
bool GiveBack(ListBase& list, std::size_t place, const Value& element) {
    using VariableUtils::Detail::Exactly;
    const Ref<Datas::Data> record = element.AsRef<Datas::Data>();
    const Value copy = record ? Value(DeepCopy(record)) : element;
    const Ref<IValue> holder = record ? copy.AsRef<IValue>() : VariableUtils::CreateIValue(copy);
    return (holder && InsertInto(list, place, std::optional(holder))) ||
           InsertInto(list, place, Exactly<Ref<IData>>(copy)) || InsertInto(list, place, Exactly<int>(copy)) ||
           InsertInto(list, place, Exactly<std::string>(copy));
}

} // namespace

std::optional<Fields> Read(std::span<const uint8_t> bytes, const SingletonDataObject& data, const SavedShapes& shapes) {
    const std::string& name = data.name();
    bool hasStandIns = false;
    Warnings leftOut;
    const CborStandIns standIns{
        [&](const std::string& why) {
            hasStandIns = true;
            return StandIn(why);
        },
        [&](const std::string& why) {
            leftOut.push_back(
                fmt::format("The saved \"{0}\" holds a member that can't be read, so it is left out: {1}", name, why));
        },
    };
    Json document = ParseCbor(bytes, name, standIns);
    if (document.is_null())
        return std::nullopt;
    if (!document.is_object() || StandInWhy(document))
        throw ContentError(name + ": a saved entry is a record of fields");
    for (const std::string& warning : leftOut)
        PlayerData::WarnMended("{}", warning);

    Fields fields;
    for (auto& [key, node] : document.items()) {
        const std::string path = name + DataManager::splitChar + key;
        if (IsNameOf(data, key, shapes))
            fields[key] = ReadField(std::move(node), path, hasStandIns);
        else
            WarnUnknownName(path);
    }
    return fields;
}

Ref<IVariable> Fit(const Ref<IVariable>& fallback, const Ref<IVariable>& saved) {
    const Ref<Constance> literal = fallback.As<Constance>();
    if (!literal)
        throw InvalidCastError("The field is worked out from others");
    if (!saved)
        throw NullReferenceError("The value is empty");
    const Ref<Constance> savedLiteral = saved.As<Constance>();
    if (!savedLiteral)
        throw InvalidCastError("Only literals are saved");
    if (const Ref<Values::Unreadable> unreadable = savedLiteral->holder().As<Values::Unreadable>())
        throw FormatError(unreadable->reason());

    const Value kind = literal->result();
    Value value = saved->result();
    // Where the game keeps a value, its readers would find none.
    if (value.isNone() && !kind.isNone())
        throw NullReferenceError("The value is empty");
    if (IsNumber(kind) && value.typeName() != kind.typeName()) {
        const Value number = NumberOfKind(value, kind);
        if (!literal->holder().As<Values::Ref>())
            value = number;
    }
    if (kind.AsRef<ListBase>() && !value.AsRef<ListBase>())
        throw InvalidCastError(fmt::format("A value of type {} is not a list", value.typeName()));
    const Ref<IVariable> fitted = DeepCopy(fallback);
    fitted->setResult(value);
    return fitted;
}

void Check(SingletonDataObject& data, const SavedShapes& shapes, const OrderedMap<Ref<IData>>& datas) {
    if (const SavedShapes::AddedKey* added = shapes.addedKeys.Find(data.name()))
        CheckAddedKeys(data, *added, shapes, datas);
    CheckRecordLists(data, shapes);
    CheckNumbersBelowZero(data, shapes);
    CheckFields(data.fields(), data.name(), shapes, datas);
}

bool KeepWhatANewPlayerHas(SingletonDataObject& data, const SavedShapes& shapes) {
    bool isGivenBack = false;
    for (const auto& [key, variable] : data.fields()) {
        const Ref<IVariable> fallback = data.Default(key);
        const Ref<ListBase> defaults = fallback.As<Constance>() ? fallback->result().AsRef<ListBase>() : nullptr;
        const Ref<ListBase> saved = variable.As<Constance>() ? variable->result().AsRef<ListBase>() : nullptr;
        if (!defaults || !saved)
            continue;
        const SavedShapes::Record* rule = shapes.records.Find(data.name() + DataManager::splitChar + key);
        for (std::size_t place = 0; place < defaults->count(); ++place) {
            const Value element = ElementAt(*defaults, place);
            const std::optional<Value> kept = Find(*saved, Identity(element, rule));
            if (kept)
                isGivenBack = RaiseCounts(*kept, element, rule) || isGivenBack;
            else
                isGivenBack = GiveBack(*saved, place, element) || isGivenBack;
        }
    }
    return isGivenBack;
}

} // namespace QuilloTools::SavedValues
