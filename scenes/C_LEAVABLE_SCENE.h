#pragma once
// A scene that leaves in its own way (what its home or exit button does) rather than a plain
// pop: `scene pop` and `fight end` run it, so every road out of a fight takes its units, shots
// and pickups out of the battle lists and hands the hub its layers back.
class C_LEAVABLE_SCENE {
public:
    virtual ~C_LEAVABLE_SCENE() = default;
    virtual void leaveScene() = 0;
    // Already on its way out (a second leave would do nothing): the commands say so.
    virtual bool isLeavingScene() const { return false; }
};
