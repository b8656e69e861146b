#pragma once

#include "engine/scene/GameObject.h"
#include "foundation/Framework.h"

namespace GameLogic {

class particleHoming;

/// Stands for the entry of "Account/RewardItems" that has its place among its siblings. When it is hidden, a copy of
/// its picture flies to the icon of its collection, with touch locked. Once every chip in the air has landed or
/// vanished, touch is unlocked and "Battle/OnReward" is raised.
class Chip : public Component {
public:
    static void Describe(TypeBuilder<Chip>& type);

    // The icons.
    Handle<Transform> character;
    Handle<Transform> elfin;
    Handle<Transform> trove;

    /// Where the copy is put.
    Handle<Transform> parent;
    Handle<GameObject> image;
    /// The copy rides its first particle. Each chip needs its own, on an object that is not hidden with the chip.
    Handle<GameLogic::particleHoming> particleHoming;

protected:
    void OnDisabled() override;

private:
    void LaunchParticle(std::string_view itemType) const;
    Handle<GameObject> CopyImage() const;
};

} // namespace GameLogic
