#pragma once

#include "foundation/SingletonMonoBehaviour.h"

namespace GameLogic {

/// The root of the scene "GameMain". It builds the selected battle when it starts, and drives it in fixed steps.
class GameSceneMainController : public SingletonMonoBehaviour<GameSceneMainController> {
public:
    /// In editor mode nothing starts until the chart picker calls `GameInit`.
    static bool isEditorMode();

    void GameInit();

protected:
    void Init() override;
    void OnStarted() override;
    void OnDisabled() override;
};

} // namespace GameLogic
