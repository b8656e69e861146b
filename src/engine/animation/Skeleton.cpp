/*
 * Runs the clocks and queues of a skeleton's animation tracks. SetAnimation and AddAnimation make
 * entries through MakeEntry, and Update advances each track's front entry, reports finished passes
 * and moves on to the next entry when its delay is reached. A change of animation goes through
 * Begin before the track itself changes, because the fade depends on what was there before.
 */
#include "engine/animation/Skeleton.h"

#include <cmath>
#include <utility>

#include "engine/core/Errors.h"
#include "engine/core/Numbers.h"

namespace Engine {

TrackEntry::TrackEntry(Ref<SkeletonData> data, const SkeletonClip& animation, bool loop, float delay)
    : m_Data(std::move(data)), m_Animation(&animation), m_Loop(loop), m_Delay(delay) {}

int TrackEntry::passesDone() const {
    // Without a loop, or without a length to divide by, an entry has one pass at most. Otherwise 5
    // seconds of a 2 second animation make two passes.
    if (!m_Loop || m_Animation->duration <= 0)
        return isComplete() ? 1 : 0;
    return std::max(TruncateToInt(m_Time / m_Animation->duration), 0);
}

float TrackEntry::animationTime() const {
    const double duration = m_Animation->duration;
    // At 5 seconds, a 2 second animation stands at 1 when looping and at its end, 2, when not.
    return static_cast<float>(m_Loop && duration > 0 ? std::fmod(m_Time, duration) : std::min(m_Time, duration));
}

Skeleton::Skeleton(Ref<SkeletonData> data) : m_Data(std::move(data)) {}

Ref<TrackEntry> Skeleton::MakeEntry(int track, std::string_view name, bool loop, float delay) {
    if (track < 0)
        throw RangeError("A skeleton has no negative tracks");
    const SkeletonClip* animation = m_Data->FindAnimation(name);
    if (!animation) {
        Log::Warning("The skeleton {} has no animation \"{}\"", m_Data->name(), name);
        return nullptr;
    }
    // Done only once the name is known, so a failed request adds no track. The list never shrinks
    // here.
    m_Tracks.resize(std::max<std::size_t>(m_Tracks.size(), track + 1));
    return Make<TrackEntry>(m_Data, *animation, loop, delay);
}

Ref<TrackEntry> Skeleton::SetAnimation(int track, std::string_view name, bool loop) {
    const Ref<TrackEntry> entry = MakeEntry(track, name, loop, 0);
    if (entry) {
        // Begin must run before the entry is stored. Otherwise hasTracks() would count the new
        // entry, and the very first animation would seem to have something to fade from.
        Begin(*entry);
        m_Tracks[track] = {entry};
    }
    return entry;
}

Ref<TrackEntry> Skeleton::AddAnimation(int track, std::string_view name, bool loop, float delay) {
    if (!GetCurrent(track))
        return SetAnimation(track, name, loop);
    const Ref<TrackEntry> entry = MakeEntry(track, name, loop, delay);
    if (!entry)
        return nullptr;
    if (delay <= 0) {
        const TrackEntry& last = *m_Tracks[track].back();
        // For a looping entry this is the end of the pass under way: 2 seconds long and at 5, it
        // ends at 6.
        const float passEnd = last.animation().duration * static_cast<float>(last.loop() ? last.passesDone() + 1 : 1);
        // An entry that finished long ago hands over now. Were the delay left at its old end, the
        // new entry would begin with all the time since then already played.
        entry->m_Delay = std::max(passEnd, last.trackTime());
    }
    m_Tracks[track].push_back(entry);
    return entry;
}

Ref<TrackEntry> Skeleton::GetCurrent(int track) const {
    const bool exists = track >= 0 && track < std::ssize(m_Tracks) && !m_Tracks[track].empty();
    return exists ? m_Tracks[track].front() : nullptr;
}

bool Skeleton::hasTracks() const {
    return !std::ranges::all_of(m_Tracks, &Track::empty);
}

void Skeleton::ClearTrack(int track) {
    if (const Ref<TrackEntry> current = GetCurrent(track)) {
        StartFade(current->animation().mix);
        m_Tracks[track].clear();
    }
}

void Skeleton::ClearTracks() {
    // With nothing playing, a fade begun by an earlier clearing is left as it is.
    if (hasTracks())
        StartFade(0);
    for (Track& track : m_Tracks)
        track.clear();
}

/// Called while the entry before it is still current.
void Skeleton::Begin(TrackEntry& entry) {
    const SkeletonClip& animation = entry.animation();
    const bool hasShownAnything = hasTracks() || !m_OldPose.bones.empty();
    // A mix of zero still needs the old pose when the animation holds bones.
    if (!hasShownAnything || (animation.mix <= 0 && animation.heldBones.empty())) {
        m_FadeDuration = 0;
        return;
    }
    // Comes before the copying below, which takes the held bones from the pose that was showing at
    // this change.
    StartFade(animation.mix);
    for (const int bone : animation.heldBones)
        entry.m_HeldPoses.push_back(m_OldPose.bones[bone]);
}

void Skeleton::Update(float deltaTime) {
    m_FadeTime += deltaTime;
    // A listener may add a track and so move the list's storage, which is why tracks are reached
    // by index.
    for (std::size_t track = 0; track < m_Tracks.size(); ++track)
        AdvanceTrack(track, deltaTime);
}

void Skeleton::AdvanceTrack(std::size_t track, float deltaTime) {
    while (!m_Tracks[track].empty()) {
        // This reference keeps the entry alive while its listeners run, even if they replace it.
        const Ref<TrackEntry> entry = m_Tracks[track].front();
        entry->m_Time += deltaTime * entry->m_TimeScale;
        // Compares the count last reported with the new one. Several passes ended in one update
        // raise the signal once, and setting the time back lowers the count, so those passes are
        // reported again.
        if (std::exchange(entry->m_PassesReported, entry->passesDone()) < entry->passesDone())
            entry->onComplete.RaiseGuarded("Skeleton completion");

        // The listeners may have changed the track.
        Track& queue = m_Tracks[track];
        if (queue.size() < 2 || queue.front() != entry || entry->trackTime() < queue[1]->m_Delay)
            return;
        // The next entry gets the time left over: with a delay of 2 and the old entry at 2.3, it
        // starts at 0.3 times its own time scale. The loop lets one long update run through
        // several short entries.
        deltaTime = entry->trackTime() - queue[1]->m_Delay;
        Begin(*queue[1]);
        queue.erase(queue.begin());
    }
}

} // namespace Engine
