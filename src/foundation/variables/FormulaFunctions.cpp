/*
 * Gives formulas functions that search lists of records, draw random numbers and read single
 * fields. Each handler compares the function name first and gives an empty Outcome for a name that
 * isn't its own. ListFunctions unwraps the list once and passes plain values on; arguments after
 * the list mostly form key and value pairs, which Matcher turns into a test of one record.
 */
#include "foundation/variables/FormulaFunctions.h"

#include "engine/core/Numbers.h"
#include "foundation/data/IData.h"
#include "foundation/utils/LinqUtils.h"
#include "foundation/utils/RandomUtils.h"
#include "foundation/values/Values.h"

namespace QuilloTools {
namespace {

using Arguments = Expression::Arguments;
using Elements = std::vector<Value>;
/// Nothing fails the evaluation, whereas none is a value.
using Outcome = std::optional<Value>;
using Pairs = std::vector<std::pair<std::string, Value>>;

/// Holders are unwrapped, so a list reads the same before and after code has asked for it by type.
Elements ElementsOf(const ListBase& list) {
    Elements elements;
    for (std::size_t i = 0; i < list.count(); ++i) {
        const Value element = list.ValueAt(i);
        const Ref<ValueHolder> holder = element.AsRef<ValueHolder>();
        elements.push_back(holder ? holder->result() : element);
    }
    return elements;
}

/// Throws NullReferenceError for anything but a record.
Fields& GetIDataFields(const Value& record) {
    return record.AsRef<IData>()->fields();
}

Ref<IVariable> FieldOf(const Value& record, std::string_view key) {
    return GetIDataFields(record).At(key);
}

// The type of `wanted` decides how to compare: against the int 5 the value goes through ToInt,
// against the text "5" through ToString. Swapping the two arguments can therefore change the
// answer.
bool EqualsOnceConverted(const Value& value, const Value& wanted) {
    if (wanted.Is<int>())
        return value.ToInt() == wanted.Get<int>();
    if (wanted.Is<float>())
        return value.ToFloat() == wanted.Get<float>();
    if (wanted.Is<bool>())
        return value.ToBool() == wanted.Get<bool>();
    // None matches no text, whatever its ToString gives.
    if (wanted.Is<std::string>())
        return !value.isNone() && value.ToString() == wanted.Get<std::string>();
    return value == wanted;
}

/// The arguments after the list, two by two; one that is left over is no part of a pair.
Pairs PairsOf(const Arguments& arguments) {
    Pairs pairs;
    // For (list, "id", 5, "name") the size is 4: index 1 gives the pair "id" and 5, and index 3
    // stops the loop, leaving "name" over.
    for (int i = 1; i + 1 < arguments.size(); i += 2) {
        const Value key = arguments[i];
        pairs.emplace_back(key.Get<std::string>(), arguments[i + 1]);
    }
    return pairs;
}

/// The test of a record against the call's pairs. Without pairs nothing matches.
auto Matcher(const Arguments& arguments) {
    // The pairs are built once for each call and owned by the test, not rebuilt for each record.
    return [pairs = PairsOf(arguments)](const Value& record) {
        return !pairs.empty() && std::ranges::all_of(pairs, [&](const auto& pair) {
            return EqualsOnceConverted(FieldOf(record, pair.first)->result(), pair.second);
        });
    };
}

/// The field that the last argument names, of the record at an index or of the first match.
Ref<IVariable> PickField(const Elements& list, const Arguments& arguments, bool isByIndex) {
    // By index the call reads (list, 0, "name"). By search it reads (list, "id", 5, "name"), where
    // the odd last argument is the field to pick and so takes no part in the match.
    const int index = isByIndex ? int{arguments[1].Get<int>()} : LinqUtils::FindIndex(list, Matcher(arguments));
    // Only a failed search ends here; a negative index from the caller goes on to ElementAt.
    if (!isByIndex && index < 0)
        return nullptr;
    const Value key = arguments[isByIndex ? 2 : arguments.size() - 1];
    return FieldOf(LinqUtils::ElementAt(list, index), key.Get<std::string>());
}

Outcome Find(const Elements& list, const Arguments& arguments) {
    // The count alone picks the way: three arguments mean an index, more mean a search, and fewer
    // fail.
    const Ref<IVariable> field = arguments.size() < 3 ? nullptr : PickField(list, arguments, arguments.size() == 3);
    return field ? Outcome(field->result()) : std::nullopt;
}

// With two arguments gives the element itself. Otherwise it gives the field as a variable, where
// Find gives the field's value, and the type of the second argument picks between index and
// search.
Outcome Get(const Elements& list, const Arguments& arguments) {
    if (arguments.size() == 2)
        return LinqUtils::ElementAt(list, arguments[1].Get<int>());
    const Ref<IVariable> field = PickField(list, arguments, arguments[1].Is<int>());
    return field ? Outcome(Value(field)) : std::nullopt;
}

Outcome Exists(const Elements& list, const Arguments& arguments) {
    // Two arguments compare the elements themselves with a value, so this form suits lists of
    // plain values.
    if (arguments.size() == 2) {
        const Value wanted = arguments[1];
        return LinqUtils::Exists(list, [&](const Value& element) { return EqualsOnceConverted(element, wanted); });
    }
    // Whole pairs after the list make an odd count, as in (list, "id", 5). An even count means a
    // key without its value, which fails instead of being ignored.
    if (arguments.size() % 2 == 0)
        return std::nullopt;
    return LinqUtils::Exists(list, Matcher(arguments));
}

Outcome Where(const Elements& list, const Arguments& arguments) {
    // The result is a List<Value>, the type that Random takes as its only argument.
    return Value(Make<List<Value>>(LinqUtils::Where(list, Matcher(arguments))));
}

Outcome Count(const Elements& list, const Arguments& arguments) {
    // The list alone gives its full size; a matcher without pairs would count nothing.
    return arguments.size() == 1 ? static_cast<int>(list.size()) : LinqUtils::Count(list, Matcher(arguments));
}

Outcome Contains(const Elements& list, const Arguments& arguments) {
    const Value value = arguments[1];
    // The roles are the reverse of those in Exists: the argument is converted to the type of each
    // element.
    return LinqUtils::Exists(list, [&](const Value& element) { return EqualsOnceConverted(value, element); });
}

Outcome ListFunctions(std::string_view name, const Arguments& arguments) {
    constexpr std::pair<std::string_view, Outcome (*)(const Elements&, const Arguments&)> FUNCTIONS[] = {
        {"Find", Find}, {"Get", Get}, {"Exists", Exists}, {"Where", Where}, {"Count", Count}, {"Contains", Contains},
    };
    for (const auto& [functionName, function] : FUNCTIONS) {
        if (functionName != name)
            continue;
        if (const Ref<ListBase> list = arguments[0].AsRef<ListBase>())
            return function(ElementsOf(*list), arguments);
        // For these two, something that isn't a list counts as an empty one, giving 0 and false.
        // The other functions leave the loop and fail.
        if (function == Count || function == Contains)
            return function({}, arguments);
    }
    return std::nullopt;
}

Outcome Random(std::string_view name, const Arguments& arguments) {
    if (name != "Random" || arguments.size() > 2)
        return std::nullopt;
    // A single argument is a list to draw from; two are the bounds of a range.
    if (arguments.size() == 1)
        return RandomUtils::Random(arguments[0].AsRef<List<Value>>()->items);
    const Value min = arguments[0];
    const Value max = arguments[1];
    // By the type of min rather than its text, which reads as a whole number for a float such as 1.0.
    if (min.Is<int>())
        return static_cast<float>(RandomUtils::Random(min.Get<int>(), max.Get<int>()));
    // The type of min decides how max is read, too. Both ways give a float, even between whole
    // bounds.
    return RandomUtils::Random(min.Get<float>(), max.Get<float>());
}

Outcome GetFieldValue(std::string_view name, const Arguments& arguments) {
    if (name != "GetFieldValue")
        return std::nullopt;
    const Value record = arguments[0];
    return FieldOf(record, arguments[1].ToString())->result();
}

} // namespace

// No two of these handlers answer to the same name, so their order among themselves doesn't
// matter.
void AddFormulaFunctions(Expression& expression) {
    expression.AddFunctionHandler(ListFunctions);
    expression.AddFunctionHandler(Random);
    expression.AddFunctionHandler(GetFieldValue);
}

} // namespace QuilloTools
