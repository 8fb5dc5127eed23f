/*
 * Carries out the lobby heroes' shared blows and keeps their steps in bounds. A strike tests the
 * townsfolk first and adds the battle's monsters when fightsBattle confirms this hero. forwardStep
 * takes the room counts from the data manager, slides the camera layers, then asks boxLeftEnd or
 * boxRightEnd how much room the hero's box has left.
 */
#include "battle/units/lobby/C_LOBBY_TOWN_RULES.h"

#include <algorithm>

#include "battle/units/C_UNIT.h"
#include "battle/units/C_UNITMGR.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"

namespace C_LOBBY_TOWN_RULES {

bool fightsBattle(C_UNIT* hero) {
    C_UNITMGR* units = C_UNITMGR::getInstance();
    return hero && units && units->getBattleHero() == hero;
}

bool strike(C_UNIT* hero, double damage) {
    C_UNITMGR* units = C_UNITMGR::init();
    bool struck = units->groupAttackCollisionMonNpcLobby(hero, damage, 0);
    // The townsfolk result is not part of this test, so a blow that already landed still reaches
    // the monsters.
    if (fightsBattle(hero) && units->groupAttackCollisionMon(hero, damage, 0)) struck = true;
    return struck;
}

float boxLeftEnd(C_UNIT* hero, int roomsEntered) {
    if (roomsEntered < 2 || !hero || !hero->getSprite()) return 0;
    const float halfBox = hero->getSprite()->getPositionX() - hero->getSprite()->getBoundingBox().getMinX();
    // The gate holds the hero's centre, so the box may reach half its width past it: in room 2 a
    // half width of 40 gives 1010 - 40 = 970.
    return gateX(roomsEntered - 1) - halfBox;
}

float boxRightEnd(C_UNIT* hero, int roomsOpened, bool battle) {
    if (!battle || !hero || !hero->getSprite()) return kTownWidth;
    const float halfBox = hero->getSprite()->getBoundingBox().getMaxX() - hero->getSprite()->getPositionX();
    // The clamp keeps the count on a real gate: 0 is taken as room 1, and 5 as room 4, whose end
    // is 3890.
    return gateX(std::clamp(roomsOpened, 1, kBattleRooms)) + halfBox;
}

void forwardStep(C_UNIT* hero, float W) {
    C_DATA_MANAGER* d = C_DATA_MANAGER::getInstance();
    if (!d || !hero || !hero->getSprite() || d->getJoystickDirection() == 0) return;
    const float x = hero->getSprite()->getPositionX();
    const eng::Rect box = hero->getSprite()->getBoundingBox();
    const int nL = d->getInGameWaveLeftNum(), nR = d->getInGameWaveRightNum();
    eng::Node* character = d->getLobbyCharacterLayer();
    const float L = character ? character->getPositionX() : 0;
    auto slide = [d](float dx) {
        for (eng::Node* layer : {d->getLobbyParallaxNode(), d->getLobbyCharacterLayer(), d->getLobbyBgLayer()})
            if (layer)
                layer->runAction(eng::Sequence::create(
                    eng::DelayTime::create(0.2f), eng::EaseInOut::create(eng::MoveBy::create(0.5f, eng::Vec2(dx, 0)), 2)));
    };
    eng::SkeletonNode* body = hero->getSkeleton();
    const bool right = !body || body->getScaleX() > 0;
    if (right) {
        // The camera follows only past mid-window and while field is left: with W 800 and both
        // counts 1, x must exceed 400 and the layer must lie above -1020.
        if (x > W / 2 + (nL * kRoomWidth - kRoomWidth) && L > -(kTownWidth - W) - (nR * kRoomWidth - kRoomWidth) + 40)
            slide(-20);
        // On the street the step stops short of its end; in a battle the room's end (its closed
        // gate, the last room's end) stops it, in every room alike.
        const bool battle = fightsBattle(hero);
        if (battle || x < kStepRightLimit) {
            const float room = boxRightEnd(hero, nR, battle) - box.getMaxX();
            hero->setRunMoveBy(eng::Vec2(std::min(20.0f, std::max(0.0f, room)), 0));
        }
    } else {
        if (x < kTownWidth - W / 2 + (nR * kRoomWidth - kRoomWidth) && L < 920 - nL * kRoomWidth) slide(20);
        // In the first room a box whose left edge is at 12 steps 12, not 20; one already past the
        // end steps 0.
        if (x > kStepLeftLimit)
            hero->setRunMoveBy(eng::Vec2(-std::min(20.0f, std::max(0.0f, box.getMinX() - boxLeftEnd(hero, nL))), 0));
    }
}

}  // namespace C_LOBBY_TOWN_RULES
