/*
 * Fixture that registers the foundation and runtime types before a test body runs, so that JSON
 * which names a kind, as passed to Variable, can be turned into objects.
 */
#pragma once

#include "engine/core/Codec.h"
#include "foundation/FoundationTypes.h"
#include "foundation/utils/JsonUtils.h"
#include "foundation/variables/IVariable.h"
#include "runtime/RuntimeTypes.h"
#include "support/EngineTest.h"

namespace QuilloTools {

class FoundationTest : public EngineTest {
protected:
    FoundationTest() {
        RegisterFoundationTypes();
        RegisterRuntimeTypes();
    }

    /// A variable as content writes it.
    static Ref<IVariable> Variable(std::string_view json) { return JsonUtils::Deserialize<Ref<IVariable>>(json); }
};

} // namespace QuilloTools
