/*
 * Runs a singleton's Init behind a catch, turns failures into log entries and derives short type
 * names.
 */
#include "foundation/SingletonHooks.h"

#include "engine/core/Log.h"
#include "engine/core/Type.h"
#include "foundation/utils/StringUtils.h"

namespace QuilloTools {

void SingletonHooks::RunInit(SingletonHooks& instance) {
    try {
        instance.Init();
    } catch (const std::exception& error) {
        // The cast finds the object's type for the message, so whatever is passed in must also
        // derive from Object.
        Log::Warning("{}===={}", dynamic_cast<Object&>(instance).type().fullName(), error.what());
    }
}

void SingletonHooks::LogDestroyFailure(const std::exception& error) {
    Log::Write(LogLevel::Info, error.what());
}

std::string SingletonHooks::ShortName(const Type& type) {
    return StringUtils::LastAfter(type.fullName(), ':');
}

} // namespace QuilloTools
