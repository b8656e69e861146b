#pragma once

#include "engine/scene/Component.h"
#include "runtime/scenes/IPreWarm.h"

namespace QuilloTools {

/// Spreads a new scene's set-up over three slices, while the loading screen is still up.
///
/// A scene has one at most, on an object of its own, which it destroys when done. Put that object last: the first
/// slice runs as the system is created, and should find the other components created already.
class PreWarmSystem : public Component {
public:
    static constexpr int SLICE_COUNT = 3;
    static constexpr float SLICE_SECONDS = 0.2f;

    static void Describe(TypeBuilder<PreWarmSystem>& type);

    /// The system whose pass is running; none once it is over.
    static Handle<PreWarmSystem> current();

    std::vector<Handle<IPreWarm>> iPreWarms;
    bool prewarmCompleted = false;

protected:
    void OnCreated() override;

private:
    Task RunPass();
    void EnableEntries(bool enabled) const;
};

/// Builds the skeletons shown under its object, in the last slice.
class PreWarmChildrenSkeletonGraphic : public Component, public IPreWarm {
public:
    void PreWarm(int slice) override;
};

} // namespace QuilloTools
