#pragma once

#include <exception>
#include <string>

#include "foundation/Framework.h"

namespace QuilloTools {

/// What the three kinds of singleton share.
class SingletonHooks {
public:
    virtual ~SingletonHooks() = default;

protected:
    /// Runs once the object is the instance. A failure is logged as a warning and leaves the singleton in place.
    virtual void Init() {}

    static void RunInit(SingletonHooks& instance);
    static void LogDestroyFailure(const std::exception& error);
    /// Without its namespaces.
    static std::string ShortName(const Type& type);
};

} // namespace QuilloTools
