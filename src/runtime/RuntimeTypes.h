#pragma once

namespace QuilloTools {

/// Registers the components and settings assets of the runtime services. Calling it again does nothing.
void RegisterRuntimeTypes();

} // namespace QuilloTools
