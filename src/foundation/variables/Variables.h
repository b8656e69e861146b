#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Codec.h"
#include "foundation/variables/IVariable.h"

namespace QuilloTools {

using Parameters = std::vector<Ref<IVariable>>;

/// The results in order; none for a missing variable.
std::vector<Value> ResultsOf(const Parameters& parameters);

enum class VariableType { Local = 0, Global = 1 };

inline EnumNames NamesOf(VariableType) {
    return {{"Local", VariableType::Local}, {"Global", VariableType::Global}};
}

namespace Variables {

/// A named getter of the `EntityManager`. An unknown name throws MissingKeyError.
class Enum : public ComputedVariable {
public:
    static void Describe(TypeBuilder<Enum>& type);

    /// Absent parameters call a getter without arguments; a list, even an empty one, calls one that takes them.
    /// A getter of the other form gives none.
    explicit Enum(std::string key = {}, std::optional<Parameters> params = Parameters())
        : m_Key(std::move(key)), m_Params(std::move(params)) {}

    const std::string& key() const { return m_Key; }
    Value result() override;
    void BindFormulas(const Handle<IData>& data) override;

private:
    std::string m_Key;
    std::optional<Parameters> m_Params;
};

/// A cell of a configuration table, or its number of rows. A cell that looks like a number comes back as a float.
class Text : public ComputedVariable {
public:
    static constexpr char ROW_COUNT_KEY[] = "Array Count";

    static void Describe(TypeBuilder<Text>& type);

    Text() = default;
    /// By row index.
    Text(Ref<IVariable> name, Ref<IVariable> key, Ref<IVariable> index);
    /// In the first row whose column `compareKey` holds `compareValue`.
    Text(Ref<IVariable> name, Ref<IVariable> key, Ref<IVariable> compareKey, Ref<IVariable> compareValue);

    std::string name() const;
    void setName(const std::string& name) { m_Name->setResult(name); }
    std::string key() const;
    void setKey(const std::string& key) { m_Key->setResult(key); }
    int index() const;
    void setIndex(int index) { m_Index->setResult(index); }

    Value result() override;
    void BindFormulas(const Handle<IData>& data) override;

private:
    const Json* FindCell(const std::string& table) const;

    Ref<IVariable> m_Name;
    Ref<IVariable> m_Key;
    Ref<IVariable> m_Index;
    bool m_IsPro = false;
    Ref<IVariable> m_CompareKey;
    Ref<IVariable> m_CompareValue;
};

/// Reads and writes another variable: one of its own, or a field of the player data.
class Variable : public Object, public IVariable {
public:
    static void Describe(TypeBuilder<Variable>& type);

    explicit Variable(Ref<IVariable> local = nullptr) : m_Variable(std::move(local)) {}
    /// `uid` is a path such as "Account/IsNew".
    explicit Variable(std::string uid) : m_Type(VariableType::Global), m_Uid(std::move(uid)) {}

    Value result() override { return Target()->result(); }
    void setResult(const Value& value) override { Target()->setResult(value); }
    void BindFormulas(const Handle<IData>& data) override;

private:
    Ref<IVariable> Target() const;

    VariableType m_Type = VariableType::Local;
    std::string m_Uid;
    Ref<IVariable> m_Variable;
};

} // namespace Variables
} // namespace QuilloTools
