#pragma once

#include <string>

#include "engine/core/DateTime.h"

namespace Engine {

/// What the game runs on: a desktop, or a simulation of one.
///
/// A host owns time. It describes the `Screen` and the `Device`, feeds `Input`, sends out what the `Mixer` plays and
/// runs the `FrameLoop`. The game reaches it only through `Application`.
class Host {
public:
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    virtual DateTime localTime() const = 0;
    virtual void OpenAddress(const std::string& address) = 0;

protected:
    /// Becomes the application's host for as long as it lives.
    Host();
    virtual ~Host();
};

} // namespace Engine
