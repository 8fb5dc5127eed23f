// The hub's background planes, the hero in its equipped look or costume, and the pets.
#include <climits>
#include <cstdio>
#include <cstdlib>

#include "core/C_SPINE_MGR.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Random.h"
#include "engine/visuals/Sprite.h"
#include "scenes/lobby/LOBBY_SCENE_01.h"
#include "ui/C_HERO_LOOK.h"

using namespace eng;

namespace {
C_DATA_MANAGER* store() { return C_DATA_MANAGER::getInstance(); }

// The anchor is the middle of the bottom edge, so a picture placed at y = 0 stands on the lower
// edge and grows upwards. The file name doubles as the node name, which means the two sunshine
// overlays share one name and have to be reached through their members.
Sprite* plane(const char* file, const Vec2& at) {
    Sprite* s = Sprite::create(file);
    s->setName(file);
    s->setPosition(at);
    s->setAnchorPoint(Vec2(0.5f, 0));
    s->setOpacity(255);
    s->setScale(1.0f);
    return s;
}

}  // namespace

void LOBBY_SCENE_01::setBG1() {
    bgLayer = LayerColor::create();
    bgLayer->setName("bgLayer");
    addChild(bgLayer);

    C_DATA_MANAGER* dm = store();
    int open = 0;  // scenarios open in a row from the first
    while (open < 5 && dm->getIsScenarioOpen(open + 1)) ++open;
    // The count stops at the first closed scenario: with 1 and 3 open but 2 closed it is 1. Counts
    // of 0 and 5 get the layered scene, in two sets of pictures; 1 to 4 get a single picture.
    const bool layered = open == 0 || open == 5;
    // The empty first entry lets the count serve as the index directly; it is not loaded, since a
    // count of 0 takes the layered branch.
    static const char* kSingle[] = {"", "ui/main/main_bg_devildom.jpg", "ui/main/main_bg_revelation.jpg",
                                    "ui/main/main_bg_anotherworld.jpg", "ui/main/main_bg_apostle.jpg"};
    const Vec2 at(visibleOrigin.x + visibleSize.width * 0.5f, 0);
    if (layered) {
        const bool first = open == 0;
        bgFar = plane("bg/lobby/01/04.jpg", at);
        bgMiddle = plane(first ? "bg/lobby/01/03.png" : "bg/lobby/01/03.jpg", at);
        bgNear = plane(first ? "bg/lobby/01/02.png" : "bg/lobby/01/02.jpg", at);
        // These planes share one z-order, so the order of adding decides what lies in front: far,
        // middle, near, then the light overlays. The main picture goes one step higher and covers
        // them all where it is opaque.
        for (Sprite* s : {bgFar, bgMiddle, bgNear}) addChild(s, INT_MIN);
        lightOverlay1 = plane("bg/lobby/01/01_sunshine.png", at);
        lightOverlay2 = plane("bg/lobby/01/01_sunshine.png", at);
        for (Sprite* s : {lightOverlay1, lightOverlay2}) {
            addChild(s, INT_MIN);
            s->stopAllActions();
            s->setOpacity(0);
        }
        // One cycle lasts 6.5 seconds here and 11.5 seconds for the second overlay, so the two
        // glows keep shifting against each other and line up again only after 149.5 seconds. Both
        // start from opacity 0, so the first fade does not jump.
        lightOverlay1->runAction(RepeatForever::create(Sequence::create(
            FadeIn::create(2.0f), DelayTime::create(0.5f), FadeOut::create(3.0f), DelayTime::create(1.0f))));
        lightOverlay2->runAction(RepeatForever::create(Sequence::create(DelayTime::create(2.0f), FadeIn::create(3.0f),
                                                                        DelayTime::create(1.0f), FadeOut::create(4.0f),
                                                                        DelayTime::create(1.5f))));
        bgPicture = plane(first ? "bg/lobby/01/01.png" : "bg/lobby/01/01.jpg", at);
    } else {
        bgPicture = plane(kSingle[open], at);
    }
    addChild(bgPicture, INT_MIN + 1);
}

// Can be called again after a change of character or costume, as it replaces the hero. An unknown
// type returns before the removal and leaves the old hero standing; a costume below -1 returns
// after it and leaves none, with the pointer null.
void LOBBY_SCENE_01::setSpineChar() {
    C_DATA_MANAGER* dm = store();
    const int type = dm->getCharacterType();
    if (type != 0 && type != 1) return;
    const int costume = dm->getCostumeSelectedNum(type);
    if (heroSkeleton) heroSkeleton->removeFromParent();
    heroSkeleton = nullptr;
    if (costume < -1) return;
    // Without a chosen costume the hero is built from its equipment instead. The old skeleton is
    // already gone at this point, which setUiCharacter relies on.
    if (!dm->getIsSelectCostume(type)) {
        setUiCharacter();
        return;
    }
    const char* table = type == 0 ? "skin_warrior" : "skin_archer";
    const std::string json = dm->getXmlGameData(table, costume, 11);
    const std::string atlas = dm->getXmlGameData(table, costume, 12);
    heroSkeleton = SkeletonNode::createWithFiles(json, atlas, 1.0f);
    heroSkeleton->setName("heroSkeleton");
    heroSkeleton->setAnimation(1, "idle", true);
    heroSkeleton->setTimeScale(0.8f);
    heroSkeleton->setScale(0.14f);
    heroSkeleton->setPosition(visibleOrigin.x + visibleSize.width * 0.5f - 120,
                              visibleOrigin.y + visibleSize.height * 0.5f - 75);
    heroLayer->addChild(heroSkeleton);
}

// Overwrites heroSkeleton without removing an earlier one, so a caller must clear it first as
// setSpineChar does; otherwise the old hero would stay on the layer beside the new one.
void LOBBY_SCENE_01::setUiCharacter() {
    C_DATA_MANAGER* dm = store();
    const int type = dm->getCharacterType();
    C_SPINE_MGR* spine = C_SPINE_MGR::init();
    heroSkeleton = SkeletonNode::createWithData(spine->getSkeletonData_Character(type));
    heroSkeleton->setName("heroSkeleton");
    heroSkeleton->setAnimation(1, "idle", true);
    heroSkeleton->setTimeScale(0.8f);
    heroSkeleton->setScale(0.14f);
    heroSkeleton->setPosition(visibleOrigin.x + visibleSize.width * 0.5f - 120, 65);
    heroLayer->addChild(heroSkeleton);
    C_HERO_LOOK::dress(heroSkeleton, type);
}

// Packs the chosen slots to the front of petList, in slot order and five at most. Slots 3 and 9
// give petCount 2 and a list starting 3, 9. The rest is filled with 0, which is also a valid slot,
// so the list must be read together with petCount.
void LOBBY_SCENE_01::setSpinePet() {
    C_DATA_MANAGER* dm = store();
    petCount = 0;
    petList.fill(0);
    for (int i = 0; i < 16 && petCount < 5; ++i)
        if (dm->getPetSelectBtn(i)) petList[static_cast<size_t>(petCount++)] = i;
    // With no pet chosen the old skeletons are hidden but kept; they are removed the next time at
    // least one pet is chosen.
    if (petCount == 0) {
        for (SkeletonNode* pet : petSkeletons)
            if (pet) pet->setVisible(false);
        return;
    }
    // The loop variable is a reference to the pointer, so setting it to null clears the array
    // entry itself. Without that, entries past the new petCount would point at removed pets.
    for (SkeletonNode*& pet : petSkeletons) {
        if (pet) pet->removeFromParent();
        pet = nullptr;
    }
    const float cx = visibleOrigin.x + visibleSize.width / 2, cy = visibleOrigin.y + visibleSize.height / 2;
    for (int k = 0; k < petCount; ++k) {
        const int p = petList[static_cast<size_t>(k)];
        // Slots count from 0 and the table's rows from 1, so slot 3 reads row 4.
        const std::string json = dm->getXmlGameData("pet", p + 1, 10);
        const std::string atlas = dm->getXmlGameData("pet", p + 1, 11);
        SkeletonNode* pet = SkeletonNode::createWithFiles(json, atlas, 1.0f);
        char name[16];
        std::snprintf(name, sizeof name, "pet_%d", k);
        pet->setName(name);
        pet->setAnimation(0, "idle", true);
        pet->setTimeScale(1.0f);
        pet->setScale(0.05f);
        // Pets climb in a slanting line, 20 to the right and 30 up per place, except the third,
        // which stands apart nearer the hero: place 1 is at cx - 140, cy + 70, place 2 at cx - 35,
        // cy + 80, place 3 at cx - 100, cy + 130.
        pet->setPosition(k == 2 ? Vec2(cx - 35, cy + 80) : Vec2(cx - 160 + 20 * k, cy + 40 + 30 * k));
        heroLayer->addChild(pet, INT_MAX);
        pet->setVisible(true);
        petSkeletons[static_cast<size_t>(k)] = pet;
    }
}

// Kept for the hub's hero showcase; the live hub plays only "idle".
void LOBBY_SCENE_01::setSpineCharAni(float) {
    if (!heroSkeleton) return;
    heroSkeleton->stopAllActions();
    struct Pick { const char* name; float speed; };
    static const Pick kPicks[4] = {{"attack_01", 2.0f}, {"attack_02", 2.0f}, {"attack_03", 1.5f}, {"skill_attack_01", 1.0f}};
    const Pick& pick = kPicks[eng::crand() % 4];
    // The speed is set with every pick because it stays on the skeleton; the attack plays once,
    // and setSpineCharAniDefault brings back the looping pose and its 0.8 speed.
    heroSkeleton->setTimeScale(pick.speed);
    heroSkeleton->setAnimation(1, pick.name, false);
}

void LOBBY_SCENE_01::setSpineCharAniDefault() {
    if (!heroSkeleton) return;
    heroSkeleton->stopAllActions();
    heroSkeleton->setTimeScale(0.8f);
    heroSkeleton->setAnimation(1, "idle_lobby", true);
}

// The fog drifts over the walkable town's own background, which the live hub never builds.
// The drifts belong to the town mode's sky; without it there is nothing to move.
void LOBBY_SCENE_01::setFogAnimation1() {
    if (townField) townField->setFogAnimation1();
}
void LOBBY_SCENE_01::setFogAnimation2() {
    if (townField) townField->setFogAnimation2();
}
