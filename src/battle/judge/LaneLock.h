#pragma once

#include "engine/core/Decimal.h"
#include "foundation/Framework.h"

namespace GameLogic {

/// Keeps a lane shut for a moment after an empty press, so that mashing does not pay.
class LaneLock {
public:
    bool IsOpen() const { return m_Remaining < 0; }
    void Shut(Decimal seconds) { m_Remaining = seconds; }
    void Open() { m_Remaining = -1; }

    /// Counts fixed steps rather than time: a lock of 0.1 lasts eleven of them.
    void Step() {
        if (!IsOpen())
            m_Remaining -= 0.01_dec;
    }

private:
    Decimal m_Remaining = -1;
};

} // namespace GameLogic
