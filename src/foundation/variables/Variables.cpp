/*
 * Computes results on demand from registered getters, from cells of the configuration tables, or
 * from another variable that is owned or found in the player data. A getter's parameters and a
 * cell's coordinates are variables themselves and are read anew for each result, so a changed
 * input shows at the next read. BindFormulas hands the data object down to those nested variables.
 */
#include "foundation/variables/Variables.h"

#include "engine/core/TypeBuilder.h"
#include "foundation/data/DataManager.h"
#include "foundation/utils/LinqUtils.h"
#include "foundation/values/JsonElement.h"
#include "foundation/variables/Formula.h"
#include "runtime/config/ConfigManager.h"
#include "runtime/events/EntityManager.h"

namespace QuilloTools {

std::vector<Value> ResultsOf(const Parameters& parameters) {
    return LinqUtils::Select(parameters, [](const Ref<IVariable>& each) { return each ? each->result() : Value(); });
}

namespace Variables {

using VariableUtils::GetResult;

void Enum::Describe(TypeBuilder<Enum>& type) {
    type.Field("key", &Enum::m_Key);
    type.Field("params", &Enum::m_Params);
}

Value Enum::result() {
    const EntityManager::Getter* entry = EntityManager::instance()[m_Key];
    if (!entry)
        throw MissingKeyError("There is no getter \"" + m_Key + "\"");
    // Tests whether the list is present, not whether it has elements: an empty list goes on to the
    // ParamGetter branch. In both branches get_if gives null when the entry has the other form.
    if (!m_Params) {
        const auto* getter = std::get_if<EntityManager::PlainGetter>(entry);
        return getter ? (*getter)() : Value();
    }
    // The parameters are evaluated even if the getter turns out to take none.
    const std::vector<Value> arguments = ResultsOf(*m_Params);
    const auto* getter = std::get_if<EntityManager::ParamGetter>(entry);
    return getter ? (*getter)(arguments) : Value();
}

void Enum::BindFormulas(const Handle<IData>& data) {
    if (m_Params)
        Formula::SetFormulaData(*m_Params, data);
}

void Text::Describe(TypeBuilder<Text>& type) {
    type.Field("name", &Text::m_Name);
    type.Field("key", &Text::m_Key);
    type.Field("index", &Text::m_Index);
    type.Field("isPro", &Text::m_IsPro);
    type.Field("compareKey", &Text::m_CompareKey);
    type.Field("compareValue", &Text::m_CompareValue);
}

// Leaves m_IsPro false, so FindCell goes by row and the compare parts stay null.
Text::Text(Ref<IVariable> name, Ref<IVariable> key, Ref<IVariable> index)
    : m_Name(std::move(name)), m_Key(std::move(key)), m_Index(std::move(index)) {}

// Leaves m_Index null, so index() throws NullReferenceError on a cell made this way.
Text::Text(Ref<IVariable> name, Ref<IVariable> key, Ref<IVariable> compareKey, Ref<IVariable> compareValue)
    : m_Name(std::move(name)),
      m_Key(std::move(key)),
      m_IsPro(true),
      m_CompareKey(std::move(compareKey)),
      m_CompareValue(std::move(compareValue)) {}

std::string Text::name() const {
    return GetResult<std::string>(m_Name);
}

std::string Text::key() const {
    return GetResult<std::string>(m_Key);
}

int Text::index() const {
    return GetResult<int>(m_Index);
}

Value Text::result() {
    const std::string table = name();
    if (table.empty())
        return {};
    // Answered before FindCell, so a row count needs neither an index nor a compare pair, and it
    // skips the float conversion below.
    if (m_Key->result() == Value(ROW_COUNT_KEY))
        return ConfigManager::instance().GetRowCount(table);

    const Json* cell = FindCell(table);
    if (!cell)
        return {};
    const Value value = JsonElement::ToValue(*cell);
    // The test is made on the text, so a cell holding the string "12" and one holding the number
    // 12 both give 12 as a float. Other values keep their own type.
    const std::optional<float> number = TryParseFloat(value.ToString());
    return number ? Value(*number) : value;
}

const Json* Text::FindCell(const std::string& table) const {
    ConfigManager& configs = ConfigManager::instance();
    if (!m_IsPro) {
        // Read into a local first, because C++ doesn't fix the order in which arguments are
        // evaluated.
        const int row = index();
        return configs.GetConfigToken(table, row, key());
    }
    const std::string compareKey = GetResult<std::string>(m_CompareKey);
    const std::string targetKey = key();
    // The compare value is passed as it stands, without conversion to a string or number. Null
    // means that no cell was found, which result() turns into none.
    return configs.GetConfigToken(table, compareKey, targetKey, m_CompareValue->result());
}

void Text::BindFormulas(const Handle<IData>& data) {
    for (const Ref<IVariable>& part : {m_Name, m_Key, m_Index, m_CompareKey, m_CompareValue})
        Formula::SetFormulaData(part, data);
}

void Variable::Describe(TypeBuilder<Variable>& type) {
    type.Field("type", &Variable::m_Type);
    type.Field("uid", &Variable::m_Uid);
    type.Field("variable", &Variable::m_Variable);
}

void Variable::BindFormulas(const Handle<IData>& data) {
    Formula::SetFormulaData(m_Variable, data);
}

Ref<IVariable> Variable::Target() const {
    // A global is looked up by its uid on each read and write, so no reference to the player data
    // is kept here.
    return m_Type == VariableType::Local ? m_Variable : DataManager::instance().GetVariable(m_Uid);
}

} // namespace Variables
} // namespace QuilloTools
