/*
 * Answers a request for the time from the device's own clock, within the call.
 */
#include "runtime/ServerManager.h"

#include "engine/core/Service.h"
#include "engine/platform/Application.h"

namespace QuilloTools {

void ServerManager::GetTime(const std::function<void(DateTime)>& callback) const {
    callback(Service<Application>().localTime());
}

} // namespace QuilloTools
