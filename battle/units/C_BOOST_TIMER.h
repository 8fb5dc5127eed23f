#pragma once
// The countdown every timed boost of a fighting unit runs each frame (attack speed, power,
// accuracy, critical): it runs down while above 0; once out, the timer sits at 0, the boost's
// flag is down and `reset` puts the stat back to its base, every frame until the next boost.

template <class Reset>
void runBoostTimer(float dt, float& timer, bool& boosted, Reset reset) {
    if (timer > 0) {
        timer -= dt;
        return;
    }
    boosted = false;
    timer = 0;
    reset();
}
