#pragma once

#include "engine/core/Object.h"

// Each layer uses the names of the layers below it as its own.

namespace QuilloTools {
using namespace Engine;
}

namespace GameLogic {
using namespace QuilloTools;
}
