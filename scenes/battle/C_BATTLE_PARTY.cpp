/*
 * Places a side-view fight on its field and steps its fighters. The lowering of the layers, the
 * backdrop's foot and the pets' rows are computed from one ground line, so a change to it moves
 * them together. markField measures world boxes, so it has to run after the bar and the cells are
 * placed. createPets and drive reach their units through the shared C_UNITMGR.
 */
#include "scenes/battle/C_BATTLE_PARTY.h"

#include <algorithm>
#include <cmath>

#include "battle/effects/C_EFFECT_ARMATURES.h"
#include "battle/units/C_UNIT.h"
#include "battle/units/C_UNIT_HANDLE.h"
#include "battle/units/C_UNITMGR.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/visuals/Sprite.h"
#include "engine/core/Director.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_DAMAGE.h"

namespace {
constexpr float kGroundLine = 260.0f;
constexpr float kPetRise = 1.0f / 12.0f;
// The hero's skeleton stands this far under its hit box's middle, the ground line.
constexpr float kFeetUnderLine = 30.0f;
}  // namespace

void C_BATTLE_PARTY::registerArmatures() { C_EFFECT_ARMATURES::registerAll(); }

float C_BATTLE_PARTY::fieldDrop(float zoom) {
    if (zoom <= 0 || zoom == 1) return kFieldDrop;
    const float middle = eng::Director::getInstance()->getWinSize().height / 2;
    const float feet = kGroundLine - kFeetUnderLine;
    // Zoom scales heights about the window's middle, so the wanted foot height is divided back
    // through it. In a window 480 high at zoom 0.8: 240 + (230 - 52 - 240) / 0.8 - 230 = -67.5.
    return middle + (feet + kFieldDrop - middle) / zoom - feet;
}

void C_BATTLE_PARTY::lowerToField(eng::Node* unitLayer, eng::Node* effectLayer, float zoom) {
    for (eng::Node* layer : {unitLayer, effectLayer})
        if (layer) layer->setPositionY(fieldDrop(zoom));
}

void C_BATTLE_PARTY::markField(eng::Node* unitLayer, const eng::Node* topBar, const std::array<eng::Sprite*, 3>& cells) {
    const float top = topBar ? topBar->getWorldBoundingBox().getMinY() : eng::Director::getInstance()->getWinSize().height;
    float floor = 0;
    for (const eng::Sprite* n : cells)
        if (n) floor = std::max(floor, n->getWorldBoundingBox().getMaxY());
    C_UNITMGR::init()->setField(unitLayer, top, floor + 2);
    // The numbers over the fighters end their rise under the same foot and keep over the cells.
    C_DAMAGE::setCeiling(unitLayer, top, floor + 2);
}

void C_BATTLE_PARTY::drawUnderFighters(std::initializer_list<eng::Node*> nodes) {
    for (eng::Node* n : nodes)
        if (n) n->setEarlyPass(true);
}

float C_BATTLE_PARTY::backdropFoot(float scale, float zoom) {
    const float ground = kGroundLine + fieldDrop(zoom);
    // The distance from the picture's foot up to the ground grows with the scale: at zoom 1 and
    // 1.1 times, 208 - 53 / 2.2 * 1.1 = 181.5.
    return ground - (kGroundLine + kFieldDrop - kBackdropFoot) / 2.2f * scale;
}

float C_BATTLE_PARTY::petRowY(float tableY) { return kGroundLine + (tableY - kGroundLine) * kPetRise; }

int C_BATTLE_PARTY::createPets(eng::Node* layer, int most, int* numbers, C_UNIT_HANDLE* pets, float range) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    C_UNITMGR* units = C_UNITMGR::init();
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    int n = 0;
    // Both arrays need room for `most` entries; those past the returned count are left untouched.
    for (int j = 0; j < 16 && n < most; ++j)
        if (dm->getPetSelectBtn(j)) numbers[n++] = j;
    for (int i = 0; i < n; ++i) {
        const float row = i == 2 ? 340.0f : 330.0f + 30.0f * i;
        const float y = petRowY(row);
        pets[i] = units->createHero(layer, eng::Vec2(-100 + 30.0f * i, y), eng::Vec2(win.width / 2 - 95 + 30.0f * i, y),
                                    numbers[i], 0, 0, 4, 1, eng::Rect(0, 0, 60, 50), 1.5f, 1.5f, true, range, 0);
    }
    return n;
}

void C_BATTLE_PARTY::drive(C_UNIT* h, float ground, float reach, float closeIn) {
    if (!h || !h->getSprite() || h->isDie() || h->getIsStop() || h->getIsStun() || h->getIsSkillAttack()) return;
    C_UNIT* m = C_UNITMGR::init()->getMon();
    if (!m || !m->getSprite()) return;
    const float hx = h->getSprite()->getPositionX();
    const float mx = m->getSprite()->getPositionX();
    const float gap = std::fabs(mx - hx);
    if (gap == 0) return;
    // Only the sign follows the monster's side; the absolute value keeps the skeleton's size and
    // undoes an earlier flip.
    if (eng::SkeletonNode* look = h->getSkeleton())
        look->setScaleX(std::fabs(look->getScaleX()) * (mx < hx ? -1.0f : 1.0f));
    if (gap < reach) {
        h->setAttack(m);
        h->setAttackCount(1);
    } else {
        // closeIn has to be below reach, or the hero stops where the strike test still fails. Hero
        // at 100, monster at 500, closeIn 120: it runs to 380.
        h->setRun(eng::Vec2(mx + (mx < hx ? closeIn : -closeIn), ground));
    }
}
