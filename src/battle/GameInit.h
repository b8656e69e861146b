#pragma once

#include "engine/scene/Component.h"
#include "foundation/Framework.h"

namespace GameLogic {

/// Wakes the player's tasks and stages up before any screen needs them. It also offers an idle return, for a game that
/// stands on show: content decides whether to install it.
class GameInit : public Component {
public:
    static void Describe(TypeBuilder<GameInit>& type);

    /// From now on, in every scene, the game goes back to the menu after "WaitBackTime" seconds without a touch or a
    /// key.
    void WaitBackInit() const;
    /// Goes back to the menu at once.
    void ComeBack() const;

protected:
    void OnCreated() override;
};

} // namespace GameLogic
