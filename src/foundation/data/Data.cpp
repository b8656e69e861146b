/*
 * Holds a record's own fields and, for one with a uid, a view that lays them over the template of
 * that name. The view is built on the first call of fields and kept from then on. Its literals are
 * the same variable objects as in m_Fields, so a value set through the view is also in what gets
 * saved.
 */
#include "foundation/data/Data.h"

#include "engine/core/TypeBuilder.h"
#include "foundation/data/DataManager.h"
#include "foundation/variables/Constance.h"
#include "foundation/variables/Formula.h"

namespace QuilloTools::Datas {
namespace {

Ref<IData> TemplateNamed(std::string_view uid) {
    return DataManager::instance().datas().At(uid);
}

} // namespace

void Data::Describe(TypeBuilder<Data>& type) {
    type.Field("uid", &Data::m_Uid);
    type.Field("fields", &Data::m_Fields);
}

Ref<Data> Data::Of(std::initializer_list<std::pair<std::string_view, Value>> values) {
    const Ref<Data> record = Make<Data>();
    for (const auto& [key, value] : values)
        record->Set(key, value);
    return record;
}

Data::Data(std::string uid, const Ref<IData>& templateData) : m_Uid(std::move(uid)) {
    // The deep copy keeps a change to this record from reaching the template.
    m_Fields = DeepCopy(DataUtils::Literals((templateData ? templateData : TemplateNamed(m_Uid))->fields()));
}

Fields& Data::fields() {
    if (m_Uid.empty())
        return m_Fields;
    if (!m_CurFields)
        m_CurFields = MergeWithTemplate();
    return *m_CurFields;
}

Fields Data::MergeWithTemplate() {
    const Ref<IData> templateData = TemplateNamed(m_Uid);
    Fields merged;
    // The template decides which keys the view has: own fields b and x over a template with a and
    // b give a copy of a and the own b, without x.
    for (const auto& [key, variable] : templateData->fields()) {
        if (const Ref<IVariable>* own = m_Fields.Find(key)) {
            merged[key] = *own;
        } else {
            merged[key] = DeepCopy(variable);
            // Binding changes the variable, so it is done on the copy and not on the one that the
            // template keeps.
            Formula::SetFormulaData(merged[key], this);
        }
    }
    return merged;
}

Ref<IVariable> Data::Default(std::string_view key) const {
    if (m_Uid.empty())
        return nullptr;
    const Ref<IVariable>* field = TemplateNamed(m_Uid)->fields().Find(key);
    // A template field that is not a literal gives null too, as it holds no fixed value to go back
    // to.
    return field && field->As<Constance>() ? *field : nullptr;
}

void Data::setFields(const Fields& fields) {
    m_Fields = DataUtils::Literals(fields);
}

Value Data::result() {
    return Share(this);
}

void Data::setResult(const Value& value) {
    const Ref<Data> other = value.AsRef<Data>();
    // Checked before the fields are touched, so a value that is no record leaves this one as it
    // was.
    if (!other)
        value.ThrowCannotBe(typeid(Data));
    setFields(other->fields());
}

} // namespace QuilloTools::Datas
