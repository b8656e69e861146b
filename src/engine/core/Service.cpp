#include "engine/core/Service.h"

#include <vector>

namespace Engine {
namespace {

std::vector<void (*)()> destroyers;

} // namespace

void Detail::AtServiceShutdown(void (*destroy)()) {
    destroyers.push_back(destroy);
}

void DestroyServices() {
    // A destructor may bring another service back, which then goes in its turn.
    while (!destroyers.empty()) {
        const auto destroy = destroyers.back();
        destroyers.pop_back();
        destroy();
    }
}

} // namespace Engine
