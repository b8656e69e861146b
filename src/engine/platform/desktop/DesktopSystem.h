#pragma once

#include <filesystem>

#include "engine/core/DateTime.h"
#include "engine/platform/Device.h"

// What the operating system says of the machine and its user.

namespace Engine {

Device DescribeDesktop();
DateTime ReadWallClock();

/// The nearest folder of that name beside the program or above it. Throws an Error when there is none.
std::filesystem::path FindFolderNearProgram(const char* name);

/// The folder of the player's own that the system sets aside for a program; it is made if need be.
std::filesystem::path UserFolder(const char* programName);

} // namespace Engine
