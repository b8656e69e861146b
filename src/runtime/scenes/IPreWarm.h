#pragma once

#include "foundation/Framework.h"

namespace QuilloTools {

/// A component that does its set-up behind the loading screen. Register it with this interface among its bases, and
/// list it in the scene's `PreWarmSystem`.
class IPreWarm {
public:
    virtual ~IPreWarm() = default;

    /// Called with 0, 1 and 2, while the component is disabled.
    virtual void PreWarm(int slice) = 0;
};

} // namespace QuilloTools
