#pragma once

#include "foundation/SingletonMonoBehaviour.h"

namespace QuilloTools {

/// Shows the frame rate, by real time, in the upper right corner of the screen.
class ShowFps : public SingletonMonoBehaviour<ShowFps> {
public:
    static void Describe(TypeBuilder<ShowFps>& type);

    std::string label() const;

    /// Seconds over which the rate is averaged.
    float updateInterval = 0.5f;

private:
    void Init() override;
    void Update() override;

    double m_LastInterval = 0;
    int m_Frames = 0;
    float m_CurrFps = 0;
};

} // namespace QuilloTools
