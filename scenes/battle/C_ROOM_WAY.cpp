/*
 * Draws how far the hero has come through a battle's rooms and points to the open gate. `makeBar`
 * fixes the stage kind that `enterRoom` later uses to choose the fill, so it has to come first.
 * `gateOpened` and `gatePassed` then show and hide the arrow in turn. Calls for a bar or an arrow
 * that was not made do nothing.
 */
#include "scenes/battle/C_ROOM_WAY.h"

#include <climits>

#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/visuals/ProgressTimer.h"
#include "engine/visuals/Sprite.h"

using namespace eng;

// The shares differ because the two bars have their own pictures: room 2 gives 42 on the ordinary
// bar and 38 on the boss bar. Room 5 gives 0, not a full bar.
float C_ROOM_WAY::percent(int room, bool bossStage) {
    static const float kNormal[4] = {13, 42, 70.5f, 100}, kBoss[4] = {11.5f, 38, 65.3f, 100};
    if (room < 1 || room > 4) return 0;
    return (bossStage ? kBoss : kNormal)[room - 1];
}

void C_ROOM_WAY::makeBar(Node* ui, Vec2 at, bool bossStage) {
    // The former nodes must still exist here, as they are asked to leave their parent before the
    // pointers are replaced.
    for (Node* old : {static_cast<Node*>(m_pBar), static_cast<Node*>(m_pFill)})
        if (old) old->removeFromParent();
    m_bBoss = bossStage;
    m_pBar = Sprite::createWithSpriteFrameName(bossStage ? "11_battle_navi03.png" : "11_battle_navi01.png");
    m_pBar->setName("navi_bar");
    m_pBar->setPosition(at);
    m_pBar->setOpacity(0);
    m_pBar->runAction(Sequence::create(DelayTime::create(1.0f), FadeIn::create(1.0f)));
    ui->addChild(m_pBar);
    m_pFill = ProgressTimer::create(Sprite::createWithSpriteFrameName(bossStage ? "11_battle_navi04.png" : "11_battle_navi02.png"));
    m_pFill->setType(ProgressTimer::Type::BAR);
    m_pFill->setMidpoint(Vec2(0, 0.5f));
    // With the midpoint at the left edge and change along x alone, the fill grows from left to
    // right at full height.
    m_pFill->setBarChangeRate(Vec2(1, 0));
    // A replaced bar starts empty again, so `enterRoom` has to follow to show the current room.
    m_pFill->setPercentage(0);
    m_pFill->setName("navi_progress");
    m_pFill->setPosition(at.x - 0.5f, at.y);
    ui->addChild(m_pFill, INT_MAX - 1);
}

void C_ROOM_WAY::makeArrow(Node* ui, Size window) {
    m_pArrow = SkeletonNode::createWithFiles("ui/spine/battle_arrow/11_battle_arrow.json",
                                             "ui/spine/battle_arrow/11_battle_arrow.atlas", 1.0f);
    m_pArrow->setTimeScale(1.25f);
    m_pArrow->setDebugSlotsEnabled(false);
    m_pArrow->setScale(0.2f);
    m_pArrow->setName("battle_arrow");
    m_pArrow->setPosition(window.width - 35, window.height / 2 + 20);
    m_pArrow->setVisible(false);
    ui->addChild(m_pArrow, INT_MAX);
}

void C_ROOM_WAY::enterRoom(int room) {
    if (m_pFill) m_pFill->setPercentage(percent(room, m_bBoss));
}

void C_ROOM_WAY::gateOpened() {
    if (!m_pArrow) return;
    m_pArrow->setVisible(true);
    // Queued on track 0 as a loop after half a second. `gatePassed` merely hides the arrow and
    // leaves the track as it is.
    m_pArrow->addAnimation(0, "animation", true, 0.5f);
}

void C_ROOM_WAY::gatePassed() {
    if (m_pArrow) m_pArrow->setVisible(false);
}
