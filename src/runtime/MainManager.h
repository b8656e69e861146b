#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Signal.h"
#include "foundation/SingletonMonoBehaviour.h"

namespace QuilloTools {

/// The application's host: the first read of `instance()` starts the game. It pumps the named loops, keeps the
/// application clock and fits each new scene to the screen. Its object lives for the whole run.
class MainManager : public SingletonMonoBehaviour<MainManager> {
public:
    static constexpr int TARGET_FRAME_RATE = 70;

    /// The device's local time at start-up, moved on by real time about once a second.
    DateTime dateTime;
    /// Raised each time the clock moves.
    Signal<DateTime> onTimeChanged;
    Signal<> onApplicationQuit;

    /// Widens the camera to the canvas's reference shape on a screen too narrow to show the reference width at the
    /// camera's height, and activates the "Resolution" option for the screen's shape.
    void ScreenAdapte();

protected:
    void Init() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void InitRegion();
    void InitLanguage();
    void InitPlatform();
    void InitTimer();
    void RefreshTime(float runTime);
    void RequestTime();

    void OnSceneChange();
    /// Shows the skeletons of hidden panels for two frames, unseen, so that they are ready when the panel opens.
    void AnimatorsInit();

    int m_ClockSecond = 0;      ///< The whole run time of the clock's loop when it last moved.
    double m_ClockRealTime = 0; ///< The real time up to which the clock has been moved.
};

} // namespace QuilloTools
