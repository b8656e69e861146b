#pragma once

#include "engine/core/Base64.h"
#include "foundation/data/IData.h"

namespace QuilloTools {

/// A record that ships as an asset. A plain one is a template for run-time records.
class DataObject : public Asset, public IData {
public:
    static void Describe(TypeBuilder<DataObject>& type);

    Fields& fields() override { return m_Fields; }

protected:
    Fields m_Fields;
};

/// A piece of the player data. The asset gives the defaults, and saved literals replace them.
class SingletonDataObject : public DataObject {
public:
    static void Describe(TypeBuilder<SingletonDataObject>& type);

    /// A damaged saved entry is logged and leaves the defaults.
    void Load();
    void Save() const;
    /// Goes back to the defaults as they were at the last `Load`.
    void Reset() { m_Fields = m_OriginField; }
    /// The field as the asset gave it, before the saved values were applied; none for one that the asset lacks.
    Ref<IVariable> Default(std::string_view key) const override;

    Bytes ToBytes() const;
    /// Applies the saved fields, or throws ContentError and applies nothing when the bytes are damaged. A saved value
    /// that can't be read as its default's type is logged and leaves that one field at its default.
    void LoadFromBytes(std::span<const uint8_t> bytes);

    /// Whether it is kept in the preferences, under its name.
    bool isSaved() const { return m_IsSaved; }

    bool isSync = false;

protected:
    std::string PathOf(std::string_view key) const override;

private:
    bool m_IsSaved = false;
    Fields m_OriginField;
};

} // namespace QuilloTools
