#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <typeinfo>

namespace Engine {

class Cloner;
class Reader;
class Type;
class Writer;
template <class T>
class TypeBuilder;

[[noreturn]] void ThrowNullReference();

/// The root of everything that the type registry describes. Interfaces don't derive from it; their implementers do.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    const Type& type() const;
    bool isAlive() const { return m_IsAlive; }

    /// The text form; the type's name unless overridden.
    virtual std::string ToString() const;

    /// Loading, saving and cloning walk the registered fields. A class with a form of its own overrides these.
    virtual void ReadContent(const Reader& reader);
    virtual void WriteContent(const Writer& writer) const;
    virtual void CopyContent(const Object& original, Cloner& cloner);

    /// Runs once this object's own fields are loaded or cloned; the objects that they refer to may not be filled yet.
    /// An `Error` thrown here is reported with the file and the place.
    virtual void OnLoaded() {}

protected:
    /// From here on every handle to this object reads as none.
    void MarkDestroyed();

private:
    template <class T>
    friend class Handle;

    const std::shared_ptr<bool>& lifeToken() const;

    mutable std::shared_ptr<bool> m_LifeToken;
    bool m_IsAlive = true;
};

/// An object loaded from a file of its own. It is shared, never cloned, and content refers to it by name.
class Asset : public Object {
public:
    const std::string& name() const { return m_Name; }
    void setName(std::string name) { m_Name = std::move(name); }
    std::string ToString() const override { return m_Name; }

private:
    std::string m_Name;
};

/// Shared ownership. Dereferencing an empty one throws NullReferenceError.
template <class T>
class Ref : public std::shared_ptr<T> {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(std::shared_ptr<U> pointer) : std::shared_ptr<T>(std::move(pointer)) {}

    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!this->get())
            ThrowNullReference();
        return this->get();
    }

    /// The same object as a `U`, or none when it is not one.
    template <class U>
    Ref<U> As() const {
        return std::dynamic_pointer_cast<U>(*this);
    }
};

template <class T, class... Args>
Ref<T> Make(Args&&... args) {
    return std::make_shared<T>(std::forward<Args>(args)...);
}

/// One more owner of an object that was made by `Make`; none for a null pointer.
template <class T>
Ref<T> Share(T* object) {
    if (!object)
        return nullptr;
    return std::shared_ptr<T>(const_cast<Object*>(dynamic_cast<const Object*>(object))->shared_from_this(), object);
}

/// Refers to an object without owning it. Once the object is destroyed the handle reads as none, and dereferencing it
/// throws NullReferenceError. A callback that may outlive its object captures `self = Handle(this)`.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Handle(U* object) : m_Object(object) {
        if (object)
            m_IsAlive = dynamic_cast<const Object&>(*object).lifeToken();
    }

    template <class U>
    requires std::convertible_to<U*, T*> Handle(const std::shared_ptr<U>& object) : Handle(object.get()) {}

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other)
        : m_Object(other.get()), m_IsAlive(other.m_IsAlive) {}

    /// Null for a destroyed object. The pointer stays valid until the end of the frame.
    T* get() const { return m_IsAlive && *m_IsAlive ? m_Object : nullptr; }
    explicit operator bool() const { return get() != nullptr; }

    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* object = get();
        if (!object)
            ThrowNullReference();
        return object;
    }

    /// The same object as a `U`, or none when it is not one.
    template <class U>
    Handle<U> As() const {
        return dynamic_cast<U*>(get());
    }

    /// True when it once named an object that is now destroyed, as opposed to never having been set.
    bool isExpired() const { return m_IsAlive && !*m_IsAlive; }

    friend bool operator==(const Handle& a, const Handle& b) { return a.get() == b.get(); }

private:
    template <class U>
    friend class Handle;

    T* m_Object = nullptr;
    std::shared_ptr<bool> m_IsAlive;
};

template <class T>
Handle(T*) -> Handle<T>;

} // namespace Engine
