#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Task.h"

namespace Engine {

class GameObject;
class Transform;

/// The passes in which a frame is animated, in order.
enum class AnimationPass { Animators, Skeletons, Followers, Particles };

/// A piece of behaviour on a scene object. Its callbacks come in this order, and each one's exception is caught and
/// logged:
///
///   OnLoaded     its fields are filled from a file or a template (see Object)
///   OnCreated    once, when its object is first active, enabled or not; at once when added to an active object
///   OnEnabled    each time it becomes enabled on an active object
///   OnStarted    once, before its first update
///   FixedUpdate, Update, Animate, LateUpdate      while enabled, in the order of enabling (see FrameLoop)
///   OnDisabled   each time it stops being enabled on an active object, also before it is destroyed
///   OnDestroyed  once, even if it was never created
///
/// When several objects become active together, all their `OnCreated` calls come before any `OnEnabled`, both
/// depth-first. Activation is synchronous and may be re-entered. A template's components get only `OnLoaded`.
class Component : public Object {
public:
    static void Describe(TypeBuilder<Component>& type);

    GameObject& gameObject() const;
    Transform& transform() const;
    /// The name of its object.
    const std::string& name() const;
    std::string ToString() const override { return name(); }

    bool enabled() const { return m_Enabled; }
    void setEnabled(bool enabled);
    /// True between `OnEnabled` and `OnDisabled`.
    bool isActiveAndEnabled() const { return m_IsRunning; }
    bool wasCreated() const { return m_WasCreated; }

    /// Removes this component alone, at the end of the frame.
    void Destroy();

    /// Runs the task up to its first wait. It is stopped when the object is deactivated or the component destroyed,
    /// so it may use `this`. On an inactive object it does not start.
    TaskHandle StartTask(Task task);
    void StopAllTasks();

protected:
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void OnStarted() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void Animate(AnimationPass) {}
    virtual void LateUpdate() {}
    virtual void OnDisabled() {}
    virtual void OnDestroyed() {}

private:
    friend class GameObject;
    friend class ComponentSchedule;

    void CreateIfDue();
    void RefreshRunning();
    void NotifyDestroyed();
    void Call(void (Component::*callback)());
    void LogFailure(const std::exception& error) const;

    GameObject* m_GameObject = nullptr;
    std::vector<TaskHandle> m_Tasks;
    std::size_t m_ScheduleSlot = 0;
    bool m_Enabled = true;
    bool m_IsRunning = false;
    bool m_WasCreated = false;
    bool m_WasStarted = false;
    bool m_IsDying = false;
};

} // namespace Engine
