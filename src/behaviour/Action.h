#pragma once

#include "engine/core/Object.h"
#include "foundation/IPlayable.h"

namespace QuilloTools::Actions {

/// A node of an action tree; it overrides only what it needs. It may throw: its composite catches and logs.
///
/// Content writes an action as {"kind": "Wait", "duration": 1} or, shorter, as {"Wait": 1}: the kind is the key and
/// the value goes to the first field that the class describes, so describe the main field first.
class Action : public Object, public IPlayable {
public:
    float duration() const override { return 0; }
    void Enter() override {}
    void Execute() override {}
    void Exit() override {}
    void Pause() override {}
    void Resume() override {}

    /// For authoring tools.
    virtual void OnGUISelected() {}

    /// Reads the short form.
    static Ref<Object> ReadShorthand(const Reader& reader);
};

} // namespace QuilloTools::Actions
