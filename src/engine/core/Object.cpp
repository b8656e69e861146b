/*
 * Gives objects their default loading, saving and cloning by way of their registered type, and
 * tracks their life for handles through one shared flag that outlasts the object.
 */
#include "engine/core/Object.h"

#include "engine/core/Cloner.h"
#include "engine/core/Errors.h"
#include "engine/core/Type.h"

namespace Engine {

void ThrowNullReference() {
    throw NullReferenceError("The reference is empty, or its object was destroyed");
}

Object::~Object() {
    MarkDestroyed();
}

const Type& Object::type() const {
    return TypeRegistry::Slot(typeid(*this));
}

std::string Object::ToString() const {
    return type().name();
}

void Object::ReadContent(const Reader& reader) {
    reader.ReadFields(type(), this);
}

void Object::WriteContent(const Writer& writer) const {
    writer.WriteFields(type(), this);
}

void Object::CopyContent(const Object& original, Cloner& cloner) {
    cloner.CopyFields(type(), this, &original);
}

void Object::MarkDestroyed() {
    m_IsAlive = false;
    if (m_LifeToken)
        *m_LifeToken = false;
}

const std::shared_ptr<bool>& Object::lifeToken() const {
    // Made for the first handle only. It starts from m_IsAlive, so a handle taken after
    // MarkDestroyed reads as none.
    if (!m_LifeToken)
        m_LifeToken = std::make_shared<bool>(m_IsAlive);
    return m_LifeToken;
}

} // namespace Engine
