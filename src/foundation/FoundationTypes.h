#pragma once

namespace QuilloTools {

/// Registers the holders, variables, records and data objects. Calling it again does nothing.
void RegisterFoundationTypes();

} // namespace QuilloTools
