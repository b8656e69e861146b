#pragma once

#include "actors/notes/BaseEnemyObjectController.h"

namespace GameLogic {

/// Something that is collected, once, by being in its lane.
class ItemController : public BaseEnemyObjectController {
protected:
    /// True the first time.
    bool Collect();
    /// Runs `payOut` when the music reaches the item, so that one touched early pays on the beat.
    void PayOnTheBeat(std::function<void()> payOut) const;
    /// Records the item as taken, and shows and sounds it.
    void Vanish() const;
    void StopAnimator() const;

private:
    bool m_IsBeAttacked = false;
};

/// A heart, which heals as many hit points as its kind's score.
class EnergyBottleController : public ItemController {
public:
    void Init() override;
    void OnControllerAttacked(JudgeResult result, bool isDeaded) override;

protected:
    explicit EnergyBottleController(bool isAir) : m_IsAir(isAir) {}

private:
    void RecoveryEffects();

    const bool m_IsAir;
};

class AirEnergyBottleController : public EnergyBottleController {
public:
    AirEnergyBottleController() : EnergyBottleController(true) {}
};

class GroundEnergyBottleController : public EnergyBottleController {
public:
    GroundEnergyBottleController() : EnergyBottleController(false) {}
    bool OnControllerMiss(int) override { return true; }
};

/// A music item, which gives score.
class MusicNodeController : public ItemController {
public:
    void Init() override;
    void OnControllerAttacked(JudgeResult result, bool isDeaded) override;

protected:
    explicit MusicNodeController(bool isAir) : m_IsAir(isAir) {}

private:
    void AddExtraScore();

    const bool m_IsAir;
};

class AirMusicNodeController : public MusicNodeController {
public:
    AirMusicNodeController() : MusicNodeController(true) {}
};

class GroundMusicNodeController : public MusicNodeController {
public:
    GroundMusicNodeController() : MusicNodeController(false) {}
    bool OnControllerMiss(int) override { return true; }
};

/// Gold is taken at once, and gives nothing.
class AirGoldController : public ItemController {
public:
    bool OnControllerMiss(int) override { return false; }
    void OnControllerAttacked(JudgeResult result, bool isDeaded) override;
};

} // namespace GameLogic
