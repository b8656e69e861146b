#pragma once

#include "engine/scene/Component.h"
#include "foundation/Framework.h"

namespace GameLogic {

/// Asks whether to quit when "Cancel" is pressed. A screen that may be covered leaves the component disabled, and calls
/// `Ask` from a button.
class AndroidBackToExitGame : public Component {
public:
    static void Describe(TypeBuilder<AndroidBackToExitGame>& type);

    /// In the language of the moment.
    void Ask();

protected:
    void Update() override;
};

} // namespace GameLogic
