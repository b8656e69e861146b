#pragma once

#include "foundation/data/IData.h"

namespace QuilloTools::Datas {

/// A record made at run time, such as an item or a message. It is saved with the list that holds it.
///
/// A record with a template owns a copy of the template's literal fields, and only those are saved. The template's
/// other fields are computed for each record.
class Data : public Object, public IData, public IValue {
public:
    static void Describe(TypeBuilder<Data>& type);

    /// A record without a template: `Data::Of({{"type", "exp"}, {"count", 0}})`.
    static Ref<Data> Of(std::initializer_list<std::pair<std::string_view, Value>> values);

    Data() = default;
    /// The template is the data object named `uid`, unless one is given. An unknown name throws MissingKeyError.
    explicit Data(std::string uid, const Ref<IData>& templateData = nullptr);

    /// The template's name; empty for a record without one.
    const std::string& uid() const { return m_Uid; }

    Fields& fields() override;
    /// The fields that are saved: for a record with a template, those of its own, without the view over the template.
    Fields& ownFields() { return m_Fields; }
    /// Takes the literal entries as the record's own. A view over the template that is built already stays as it is.
    void setFields(const Fields& fields);

    /// The record itself.
    Value result() override;
    /// Shares the literal fields of another record.
    void setResult(const Value& value) override;

protected:
    /// The template's literal.
    Ref<IVariable> Default(std::string_view key) const override;

private:
    Fields MergeWithTemplate();

    std::string m_Uid;
    Fields m_Fields;
    std::optional<Fields> m_CurFields;
};

} // namespace QuilloTools::Datas
