#pragma once
// The way through a battle of four rooms (the story stages and the town's): the navigation bar,
// whose fill tells how far along the rooms the hero has come, and the arrow at the window's right
// edge that shows once a room's gate is open and goes when the hero enters the next room.
#include "engine/core/Math.h"

namespace eng {
class Node;
class ProgressTimer;
class SkeletonNode;
class Sprite;
}  // namespace eng

class C_ROOM_WAY {
public:
    // The bar's fill after entering room 1..4 of an ordinary or a boss stage; 0 for any other room.
    static float percent(int room, bool bossStage);
    // The bar (frame and an empty fill, the boss stage's colours when `bossStage`) centred at `at`
    // on `ui`; the frame fades in after a second. A second call replaces the first bar.
    void makeBar(eng::Node* ui, eng::Vec2 at, bool bossStage);
    // The arrow at the window's right edge on `ui`, hidden.
    void makeArrow(eng::Node* ui, eng::Size window);
    // The hero has entered room 1..4: the fill shows the room's share.
    void enterRoom(int room);
    // The room's gate has opened: the arrow shows, pulsing.
    void gateOpened();
    // The hero walked through the gate: the arrow goes.
    void gatePassed();

    eng::Sprite* bar() const { return m_pBar; }
    eng::ProgressTimer* fill() const { return m_pFill; }
    eng::SkeletonNode* arrow() const { return m_pArrow; }

private:
    eng::Sprite* m_pBar = nullptr;
    eng::ProgressTimer* m_pFill = nullptr;
    eng::SkeletonNode* m_pArrow = nullptr;
    bool m_bBoss = false;
};
