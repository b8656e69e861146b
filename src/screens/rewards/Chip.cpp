/*
 * Turns the hiding of a reward chip into a flight of its picture. OnDisabled starts a particle
 * system towards the right icon, makes the copy and hands both to the task Fly, which runs on the
 * CoroutineManager because the chip itself is now disabled. Follow moves the copy with the
 * particle frame by frame. All flights share one Flock, reached through Service, whose counts
 * decide when touch is given back and the reward event is raised.
 */
#include "screens/rewards/Chip.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "foundation/data/DataManager.h"
#include "foundation/utils/GameUtils.h"
#include "progress/ItemManager.h"
#include "runtime/audio/AudioManager.h"
#include "runtime/events/EventManager.h"
#include "runtime/time/CoroutineManager.h"
#include "screens/rewards/particleHoming.h"

namespace GameLogic {
namespace {

constexpr int FLIGHT_SORTING_ORDER = 7;

/// The chips that are in the air together.
class Flock {
public:
    void Launch() {
        ++m_LaunchedCount;
        EventManager::instance().Invoke("UI/DisableTouch");
    }

    // With three chips launched, the first two landings return early and the third ends the
    // flight. The counts are reset before the events are raised, so chips launched by a listener
    // start a new count from zero.
    void Land() {
        if (++m_DoneCount < m_LaunchedCount)
            return;
        *this = {};
        EventManager::instance().Invoke("UI/EnableTouch");
        EventManager::instance().Invoke("Battle/OnReward");
    }

private:
    int m_LaunchedCount = 0;
    int m_DoneCount = 0;
};

// The first loop also waits for a playing system to emit, but gives up if it stops without a
// particle. The handles are tested again after each wait, since either object may be destroyed
// between frames.
Task Follow(Handle<GameObject> copy, Handle<ParticleSystem> system) {
    // At least one frame, so that chips hidden together are all launched before any lands.
    do
        co_await WaitNextFrame();
    while (system && system->isPlaying() && system->particleCount() == 0);

    // The flight is over when no particle is left. A copy destroyed earlier ends it too, without
    // the sound.
    while (copy && system && system->particleCount() > 0) {
        copy->transform().setPosition(Vec3(system->WorldPositionOf(system->particles().front()), 0));
        co_await WaitNextFrame();
    }
    if (copy) {
        AudioManager::instance().PlayOneShot("sfx_crystal");
        copy->Destroy();
    }
}

/// A flight that fails lands all the same: touch is locked until the last chip is down.
Task Fly(Handle<GameObject> copy, Handle<ParticleSystem> system) {
    Service<Flock>().Launch();
    try {
        co_await Follow(copy, system);
    } catch (const std::exception& error) {
        Log::Error("A chip's flight: {}", error.what());
    }
    Service<Flock>().Land();
}

} // namespace

void Chip::Describe(TypeBuilder<Chip>& type) {
    type.Field("character", &Chip::character);
    type.Field("elfin", &Chip::elfin);
    type.Field("trove", &Chip::trove);
    type.Field("parent", &Chip::parent);
    type.Field("image", &Chip::image);
    type.Field("particleHoming", &Chip::particleHoming);
}

void Chip::OnDisabled() {
    // Unloading the world disables chips as well, and that must not start a flight.
    if (World::isUnloading())
        return;
    const Ref<RecordList> rewards = PlayerData::GetList("Account/RewardItems");
    const int place = gameObject().siblingIndex();
    // Chips beyond the list stand for no reward: with three entries, siblings 0 to 2 fly and the
    // rest just vanish. The list must still hold its entries, in the order of the chips, when they
    // are hidden.
    if (place >= std::ssize(rewards->items))
        return;
    Handle<GameObject> copy;
    Handle<ParticleSystem> system;
    // A chip that can't be launched counts as one that vanished, so that the level-up still ends.
    Guarded("Launching a chip", [&] {
        LaunchParticle(rewards->items[place]->Get<std::string>("type"));
        system = particleHoming->gameObject().GetComponent<ParticleSystem>();
        // Made last, so that a failure in the steps before leaves no copy behind.
        copy = CopyImage();
    });
    // Started even with null handles: Follow then waits one frame and returns, and the chip is
    // counted as landed.
    CoroutineManager::instance().StartTask(Fly(copy, system));
}

// Target and position are changed while the object is off, so that whatever starts on activation
// finds them in place.
void Chip::LaunchParticle(std::string_view itemType) const {
    particleHoming->gameObject().SetActive(false);
    // Any type other than character or elfin goes to the trove.
    particleHoming->target = itemType == ItemManager::character ? character
                             : itemType == ItemManager::elfin   ? elfin
                                                                : trove;
    particleHoming->transform().setPosition(transform().position());
    particleHoming->gameObject().SetActive(true);
}

Handle<GameObject> Chip::CopyImage() const {
    // Placed under another parent, because a child of the chip would be hidden along with it.
    const Handle<GameObject> copy = GameObject::Instantiate(*image, &parent->gameObject());
    copy->transform().setPosition(transform().position());
    copy->transform().setRotation(0);
    // A canvas of its own lets the copy be sorted apart from its parent's. The picture may already
    // carry one, which is then reused.
    const Handle<Canvas> canvas = GameUtils::GetOrAddComponent<Canvas>(*copy);
    canvas->setSortingLayer(SortingLayer::UI);
    canvas->setSortingOrder(FLIGHT_SORTING_ORDER);
    return copy;
}

} // namespace GameLogic
