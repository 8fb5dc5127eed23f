// The second hub's backdrop by story progress, its tilt and clouds, the dressed hero and the
// selected pets, and the entry and exit motion of its display groups.
#include <climits>
#include <cstdio>
#include <string>

#include "core/C_SPINE_MGR.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Random.h"
#include "engine/input/Event.h"
#include "engine/visuals/Sprite.h"
#include "engine/visuals/Texture.h"
#include "scenes/hub/MainScene.h"
#include "ui/C_HERO_LOOK.h"

using namespace eng;

namespace {
C_DATA_MANAGER* store() { return C_DATA_MANAGER::getInstance(); }

// The anchor is the middle of the bottom edge, so a picture stands on the given point and spreads
// evenly to both sides. The file path doubles as the node's name.
Sprite* picture(const std::string& file, const Vec2& at) {
    Sprite* s = Sprite::create(file);
    s->setName(file);
    s->setAnchorPoint(Vec2(0.5f, 0));
    s->setPosition(at);
    s->setScale(1.0f);
    return s;
}

// How far the story has come: the first scenario not open (1..5), or 6 with all five open.
int firstClosedScenario() {
    // The bound is tested before the store is asked, so scenario 6 is never queried. With 1 and 2
    // open and 3 closed the result is 3, even if 4 happens to be open.
    int n = 1;
    while (n <= 5 && store()->getIsScenarioOpen(n)) ++n;
    return n;
}

}  // namespace

std::string MainScene::headFrame(const char* format) {
    // The helmet's look number is the one the dressing uses for the head slots: the worn
    // helmet's level, which the equipment screen stores as it wears one and sets back to 1 as it
    // takes one off. The item list in memory cannot tell: that screen empties it when it closes.
    char frame[40];
    // The format must take exactly one integer: look 7 with "warrior_%02d.png" gives
    // "warrior_07.png". The buffer holds 39 characters and a longer name would be cut off.
    std::snprintf(frame, sizeof frame, format, store()->getEquipItemNum(0, 1));
    return frame;
}

// Chooses between two builds. At 1 and 6 the backdrop is a stack of planes with two sunshine
// sprites; from 2 to 5 it is one flat picture. The flat build leaves the far, back and middle
// members alone, which is why the tilt code tests each plane before moving it.
void MainScene::setBg() {
    const float cx = visibleOrigin.x + visibleSize.width / 2;
    const Vec2 at(cx, 0);
    const int closed = firstClosedScenario();
    // Before the first scenario the ".png" set; with all five open the ".jpg" set.
    const bool layered = closed == 1 || closed == 6;
    if (!layered) {
        // Indexed directly by the result, which can only be 2 to 5 in this branch, so the first
        // two entries just keep the numbering aligned.
        static const char* kFlat[] = {"", "", "ui/main/main_bg_devildom.jpg", "ui/main/main_bg_revelation.jpg",
                                      "ui/main/main_bg_anotherworld.jpg", "ui/main/main_bg_apostle.jpg"};
        mainPicture = picture(kFlat[closed], at);
        mainPicture->setOpacity(255);
        addChild(mainPicture, INT_MIN + 1);
        return;
    }
    const std::string ext = closed == 1 ? ".png" : ".jpg";
    farPicture = picture("bg/lobby/01/04.jpg", at);
    backPicture = picture("bg/lobby/01/03" + ext, at);
    middlePicture = picture("bg/lobby/01/02" + ext, at);
    // All three share the lowest order, and nodes of equal order draw in the order they were
    // added. The list therefore has to run from the farthest plane to the nearest.
    for (Sprite* s : {farPicture, backPicture, middlePicture}) {
        s->setOpacity(255);
        addChild(s, INT_MIN);
    }
    sunshineA = picture("bg/lobby/01/01_sunshine.png", at);
    sunshineB = picture("bg/lobby/01/01_sunshine.png", at);
    for (Sprite* s : {sunshineA, sunshineB}) {
        addChild(s, INT_MIN);
        s->stopAllActions();
        // Both start fully transparent, since each cycle opens with a fade in or with a wait
        // before one.
        s->setOpacity(0);
    }
    // The two cycles last 6.5 and 11.5 seconds, and the second begins with a 2 second wait. They
    // fall back into step only after 149.5 seconds, so the light does not look like a short loop.
    sunshineA->runAction(RepeatForever::create(Sequence::create(FadeIn::create(2.0f), DelayTime::create(0.5f),
                                                                FadeOut::create(3.0f), DelayTime::create(1.0f))));
    sunshineB->runAction(RepeatForever::create(Sequence::create(DelayTime::create(2.0f), FadeIn::create(3.0f),
                                                                DelayTime::create(1.0f), FadeOut::create(4.0f),
                                                                DelayTime::create(1.5f))));
    mainPicture = picture("bg/lobby/01/01" + ext, at);
    mainPicture->setOpacity(255);
    // One order above the other planes, so the main picture covers them wherever it is opaque.
    addChild(mainPicture, INT_MIN + 1);
}

// Swaps the texture of the main picture only; its place and order, and any planes behind it, stay
// as setBg left them. Before the backdrop exists there is nothing to do. The table has an entry
// for each result from 1 to 6.
void MainScene::changeBG() {
    if (!mainPicture) return;
    static const char* kFiles[] = {"", "bg/lobby/01/02.jpg", "ui/main/main_bg_devildom.jpg",
                                   "ui/main/main_bg_revelation.jpg", "ui/main/main_bg_anotherworld.jpg",
                                   "ui/main/main_bg_apostle.jpg", "bg/robby_bg.jpg"};
    mainPicture->setTexture(kFiles[firstClosedScenario()]);
}

// The float has the shape of a scheduled callback and is ignored. Each call sends one cloud from
// each side, and both remove themselves at the end, so repeated calls do not pile up nodes.
void MainScene::setFog(float) {
    const float cy = visibleOrigin.y + visibleSize.height / 2;
    const float across = visibleOrigin.x + visibleSize.width;
    auto cloud = [](const Vec2& at) {
        Sprite* s = Sprite::create("ui/main/main_cloud.png");
        s->setName("cloud");
        s->setScale(2.0f);
        s->setOpacity(0);
        // Nearest-pixel sampling keeps hard edges at the double scale. The setting belongs to the
        // texture, so it applies to every sprite that shares it.
        if (Texture* t = s->getTexture()) t->setAliasTexParameters();
        s->setPosition(at);
        return s;
    };
    Sprite* a = cloud(Vec2(0, cy - 45));
    addChild(a, INT_MIN + 1);
    // A remainder of 7 gives a crossing of 57 seconds, and with the two fades the cloud lives for
    // 61. The removal has to stay last in the sequence, because it ends the node that runs it.
    a->runAction(Sequence::create(FadeIn::create(2.0f),
                                  MoveBy::create(static_cast<float>(eng::crand() % 10 + 50), Vec2(across, 0)),
                                  FadeOut::create(2.0f), RemoveSelf::create()));
    Sprite* b = cloud(Vec2(across, cy - 85));
    // The second cloud rides on the top layer when there is one, behind that layer's other
    // children, and so shares its entry and exit motion.
    if (topLayer) topLayer->addChild(b, INT_MIN);
    else addChild(b, INT_MIN + 1);
    b->runAction(Sequence::create(FadeIn::create(2.0f),
                                  MoveBy::create(static_cast<float>(eng::crand() % 10 + 50), Vec2(-across, 0)),
                                  FadeOut::create(2.0f), RemoveSelf::create()));
}

void MainScene::onAcceleration(Acceleration* acc, Event* event) {
    // A missing event is accepted, but one of another type is turned away; missing acceleration
    // data ends the call.
    if (!acc || (event && event->getType() != Event::Type::ACCELERATION)) return;
    const float cx = visibleOrigin.x + visibleSize.width / 2;
    const float x = static_cast<float>(acc->x), y = static_cast<float>(acc->y);
    // The factor is the shift in units at full tilt. At x = 0.5 the far plane moves 10, the back
    // one 7.5, the middle one 5 and the main picture 2.5, which gives the depth. Positions are
    // computed from the centre each time, so the shifts never add up.
    const std::pair<Node*, float> planes[] = {{farPicture, 20}, {backPicture, 15}, {middlePicture, 10}, {mainPicture, 5}};
    for (const auto& [node, k] : planes)
        if (node) node->setPosition(cx + k * x, k * y);
    if (heroLayer) heroLayer->setPosition(5 * x, 5 * y);
}

// The layer must exist before setSpinePet, which adds the pets to it. The pets are set up even
// when the hero's skeleton could not be made.
void MainScene::setUiCharacter() {
    heroLayer = Layer::create();
    heroLayer->setName("heroLayer");
    addChild(heroLayer);
    hero = SkeletonNode::createWithData(C_SPINE_MGR::init()->getSkeletonData_Character(0));
    if (hero) {
        hero->setName("hero");
        hero->setAnimation(1, "idle_lobby", true);
        hero->setTimeScale(0.8f);
        hero->setScale(0.14f);
        hero->setPosition(visibleOrigin.x + visibleSize.width / 2 - 120, 65);
        heroLayer->addChild(hero);
        C_HERO_LOOK::dress(hero, 0);
    }
    setSpinePet();
}

// The portrait follows the worn helmet in any case, but the figure is dressed only while no
// costume is selected, since a costume brings a skeleton of its own.
void MainScene::setCharacterEquipmentChange() {
    if (headImage) headImage->setSpriteFrame(headFrame("character_head_%02d.png"));
    if (hero && !store()->getIsSelectCostume(0)) C_HERO_LOOK::dress(hero, 0);
}

// Replaces the hero node instead of altering it, because a costume and the plain figure come from
// different skeletons. It needs the layer made by setUiCharacter.
void MainScene::setSpineChar() {
    C_DATA_MANAGER* dm = store();
    const int n = dm->getCostumeSelectedNum(0);
    if (hero) hero->removeFromParent();
    // Cleared before any of the early returns, so that the other methods see no hero rather than a
    // pointer to a node already removed.
    hero = nullptr;
    if (n < -1) return;
    if (dm->getIsSelectCostume(0)) {
        // The costume's row is its selected number; columns 11 and 12 name its skeleton and atlas
        // files.
        const std::string skeleton = dm->getXmlGameData("costume_info", n, 11);
        const std::string atlas = dm->getXmlGameData("costume_info", n, 12);
        hero = SkeletonNode::createWithFiles(skeleton, atlas, 1.0f);
        if (hero) hero->setAnimation(1, "idle", true);
    } else {
        hero = SkeletonNode::createWithData(C_SPINE_MGR::init()->getSkeletonData_Character(0));
        if (hero) hero->setAnimation(1, "idle_lobby", true);
    }
    if (!hero) return;
    hero->setName("hero");
    hero->setTimeScale(0.8f);
    hero->setScale(0.14f);
    hero->setPosition(visibleOrigin.x + visibleSize.width / 2 - 120, visibleOrigin.y + visibleSize.height / 2 - 75);
    heroLayer->addChild(hero);
    // A fresh plain skeleton wears nothing yet, so the equipment has to be put on again; the same
    // call refreshes the portrait.
    if (!dm->getIsSelectCostume(0)) setCharacterEquipmentChange();
}

void MainScene::setSpinePet() {
    C_DATA_MANAGER* dm = store();
    // Pets 2, 7 and 9 selected give 2, 7, 9, 0, 0 and a count of 3. Since 0 is also a valid pet
    // number, only the count tells which entries are real.
    selectedPets.fill(0);
    selectedPetCount = 0;
    // Five places: the first five selected pets are shown.
    for (int p = 0; p < 16 && selectedPetCount < kPetSlots; ++p)
        if (dm->getPetSelectBtn(p)) selectedPets[static_cast<size_t>(selectedPetCount++)] = p;
    // With nothing selected the old nodes are hidden but kept; the next call with a selection
    // removes them before building new ones.
    if (selectedPetCount == 0) {
        for (SkeletonNode* pet : pets)
            if (pet) pet->setVisible(false);
        return;
    }
    // Taken by reference so that the slot itself is emptied. A pet that fails to load further down
    // then leaves an empty slot, not a stale pointer.
    for (SkeletonNode*& pet : pets) {
        if (pet) pet->removeFromParent();
        pet = nullptr;
    }
    const float cx = visibleOrigin.x + visibleSize.width / 2, cy = visibleOrigin.y + visibleSize.height / 2;
    for (int j = 0; j < selectedPetCount; ++j) {
        const int p = selectedPets[static_cast<size_t>(j)];
        // Pets are numbered from 0 in the selection but from 1 in the data table, hence the added
        // one.
        const std::string skeleton = dm->getXmlGameData("pet", p + 1, 10);
        const std::string atlas = dm->getXmlGameData("pet", p + 1, 11);
        SkeletonNode* pet = SkeletonNode::createWithFiles(skeleton, atlas, 1.0f);
        if (!pet) continue;
        char name[16];
        std::snprintf(name, sizeof name, "pet_%d", j);
        pet->setName(name);
        pet->setAnimation(0, "idle", true);
        // Speeds run from 1.5 for the first pet to 1.9 for the fifth, so their idle loops do not
        // move in step.
        pet->setTimeScale(1.5f + 0.1f * static_cast<float>(j));
        pet->setScale(0.13f);
        // The pets climb diagonally: slot 0 at (-150, +40) from the centre, slot 1 at (-130, +70),
        // slot 3 at (-90, +130), slot 4 at (-70, +160). Slot 2 leaves the line and sits at (-35,
        // +80).
        pet->setPosition(j == 2 ? Vec2(cx - 35, cy + 80)
                                : Vec2(cx - 150 + 20 * static_cast<float>(j), cy + 40 + 30 * static_cast<float>(j)));
        heroLayer->addChild(pet, INT_MAX);
        pet->setVisible(true);
        pets[static_cast<size_t>(j)] = pet;
    }
}

// Plays one of four attacks once, each at its own speed. Nothing here returns to the idle loop;
// setSpineCharAniDefault does that and also restores the speed changed here.
void MainScene::setSpineCharAni(float) {
    if (!hero) return;
    hero->stopAllActions();
    struct Pose { const char* name; float speed; };
    static const Pose kPoses[4] = {{"attack_01", 2.0f}, {"attack_02", 2.0f}, {"attack_03", 1.5f}, {"skill_attack_01", 1.0f}};
    const Pose& pose = kPoses[eng::crand() % 4];
    hero->setTimeScale(pose.speed);
    hero->setAnimation(1, pose.name, false);
}

void MainScene::setSpineCharAniDefault() {
    if (!hero) return;
    hero->stopAllActions();
    hero->setAnimation(1, "idle_lobby", true);
    hero->setTimeScale(0.8f);
}

namespace {
// Offset is the distance travelled, not a target; move and fade are seconds, and rate is the
// strength of the easing.
struct GroupMotion {
    Vec2 offset;
    float move, rate, fade;
};
}  // namespace

// The cover clears after 0.1 + 0.5 seconds, while the groups start at 0.4, so they come in during
// the end of the fade. Layers not built yet are skipped.
void MainScene::setUiAnimationIn() {
    if (blackCover) {
        blackCover->stopAllActions();
        blackCover->setOpacity(255);
        blackCover->runAction(Sequence::create(DelayTime::create(0.1f), EaseIn::create(FadeOut::create(0.5f), 5.0f)));
    }
    const std::pair<Node*, GroupMotion> groups[] = {
        {topLayer, {Vec2(0, -80), 0.5f, 5, 0.25f}},  {middleLayer, {Vec2(0, 10), 0.5f, 5, 0.25f}},
        {statLayer, {Vec2(0, 200), 1.0f, 10, 0.5f}}, {bottomLayer, {Vec2(0, 80), 0.5f, 5, 0.25f}},
        {heroLayer, {Vec2(0, 10), 1.0f, 10, 0.5f}},
    };
    for (const auto& [layer, m] : groups) {
        if (!layer) continue;
        // A motion still running would add its own shift and the layer would not land at its
        // resting place.
        layer->stopAllActions();
        layer->setOpacity(0);
        // Starting at minus the offset makes the move end at zero: the top layer begins 80 above
        // its place and travels 80 down.
        layer->setPosition(-m.offset);
        layer->runAction(Sequence::create(
            DelayTime::create(0.4f),
            Spawn::create(EaseOut::create(MoveBy::create(m.move, m.offset), m.rate), FadeIn::create(m.fade))));
    }
}

// The offsets are those of the entry with the sign turned, so each group leaves the way it came.
// Layers start from where they stand, and they remain in place afterwards, moved away and
// transparent, until the entry motion resets them.
void MainScene::setUiAnimationOut() {
    const std::pair<Node*, GroupMotion> groups[] = {
        {topLayer, {Vec2(0, 80), 0.5f, 5, 0.25f}},     {middleLayer, {Vec2(0, -10), 0.5f, 5, 0.25f}},
        {statLayer, {Vec2(0, -200), 1.0f, 10, 0.5f}},  {bottomLayer, {Vec2(0, -80), 0.5f, 5, 0.25f}},
        {heroLayer, {Vec2(0, -10), 1.0f, 10, 0.5f}},
    };
    for (const auto& [layer, m] : groups)
        if (layer)
            layer->runAction(Spawn::create(EaseIn::create(MoveBy::create(m.move, m.offset), m.rate), FadeOut::create(m.fade)));
}

// The single-layer form of the entry motion. Easing and fade follow from the duration: 0.5 seconds
// gives rate 5 and a 0.25 second fade, 1 second gives 10 and 0.5, the same pairs as in the group
// tables.
void MainScene::setAniIn(Node* layer, const Vec2& d, float t, float delay) {
    if (!layer) return;
    layer->setOpacity(0);
    layer->setPosition(-d.x, -d.y);
    layer->runAction(Sequence::create(DelayTime::create(delay),
                                      Spawn::create(EaseOut::create(MoveBy::create(t, d), 10 * t), FadeIn::create(t / 2))));
}

// Moves by d from the current position, without first placing the layer or changing its opacity,
// so it suits a layer that is at rest and visible.
void MainScene::setAniOut(Node* layer, const Vec2& d, float t, float delay) {
    if (!layer) return;
    layer->runAction(Sequence::create(DelayTime::create(delay),
                                      Spawn::create(EaseIn::create(MoveBy::create(t, d), 10 * t), FadeOut::create(t / 2))));
}
