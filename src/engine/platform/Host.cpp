/*
 * The application's pointer to its host is set on construction and cleared on destruction, so it
 * never dangles.
 */
#include "engine/platform/Host.h"

#include "engine/core/Service.h"
#include "engine/platform/Application.h"

namespace Engine {

Host::Host() {
    Service<Application>().setHost(this);
}

Host::~Host() {
    if (Application* application = PeekService<Application>())
        application->setHost(nullptr);
}

} // namespace Engine
