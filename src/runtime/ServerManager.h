#pragma once

#include <functional>

#include "engine/core/DateTime.h"
#include "foundation/Singleton.h"

namespace QuilloTools {

/// Where an online service would sit. The game is offline, so the device answers.
class ServerManager : public Singleton<ServerManager> {
public:
    /// Calls back before it returns, with the device's local time.
    void GetTime(const std::function<void(DateTime)>& callback) const;
    /// There is no account to synchronise with.
    void Synchronize(std::string_view /*userName*/, std::string_view /*password*/) {}

    std::string code;
};

} // namespace QuilloTools
