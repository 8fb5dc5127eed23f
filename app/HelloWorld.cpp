/*
 * Builds a demo scene in init and then drives it from two sides: button callbacks, and update,
 * which reads the joystick. Both write to track 0 of the hero's skeleton, so whichever wrote last
 * decides what plays. Three direction flags let update write to that track only when the direction
 * changes, so an animation started by a button goes on until the stick next changes state.
 * Skeletons, buttons and a joystick that could not be created are left out, and the code that uses
 * them tests for null first.
 */
#include "app/HelloWorld.h"

#include <climits>
#include <cstdio>
#include <cstdlib>

#include "core/rivet/Joystick.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Director.h"
#include "engine/core/Random.h"
#include "engine/visuals/Menu.h"
#include "engine/visuals/Sprite.h"

using namespace eng;

namespace {
// The order here is the order the animation button steps through. Keep the list as long as
// kAnimationCount: a shorter one would still compile and leave null pointers at its end.
const char* kAnimations[HelloWorld::kAnimationCount] = {
    "idle", "walk", "run", "attack_01", "attack_02", "attack_03", "skill_attack_01", "skill_attack_02",
    "skill_attack_03", "sturn", "die", "dead"};
const char* kCloseNormal = "CloseNormal.png";
const char* kCloseSelected = "CloseSelected.png";

// Yields null when the item could not be made or has no size, so each caller adds its button
// inside an if and the scene opens without it.
MenuItemImage* makeButton(MenuItem::Callback cb) {
    MenuItemImage* item = MenuItemImage::create(kCloseNormal, kCloseSelected, std::move(cb));
    if (!item || item->getContentSize().width <= 0 || item->getContentSize().height <= 0) {
        std::printf("Problem loading '%s' and '%s'\n", kCloseNormal, kCloseSelected);
        return nullptr;
    }
    return item;
}
}  // namespace

// Any int may be passed: 11 gives "dead", while 12 or -1 gives an empty string instead of reading
// outside the table.
const char* HelloWorld::animationName(int index) {
    return index >= 0 && index < kAnimationCount ? kAnimations[index] : "";
}

Scene* HelloWorld::createScene() { return create(); }

HelloWorld* HelloWorld::create() { return createWithInit<HelloWorld>(); }

HelloWorld::~HelloWorld() = default;

bool HelloWorld::init() {
    if (!Scene::init()) return false;
    setName("HelloWorld");
    Director* director = Director::getInstance();
    const Size vs = director->getVisibleSize();
    const Vec2 o = director->getVisibleOrigin();
    const float w = vs.width, h = vs.height;
    director->setClearColor(Color4F(0, 0, 0, 1));

    // With the menu at zero, its buttons can be placed in the same coordinates as the scene's
    // other children.
    Menu* menu = Menu::create();
    menu->setPosition(Vec2::ZERO);
    addChild(menu, 1);
    if (MenuItemImage* close = makeButton([](Ref*) { Director::getInstance()->end(); })) {
        // Half the button's own size in from the right and bottom edges, which tucks it into the
        // corner of the visible area.
        close->setPosition(o.x + w - close->getContentSize().width / 2, o.y + close->getContentSize().height / 2);
        close->setName("close_button");
        menu->addChild(close);
    }

    Sprite* bg = Sprite::create("res/bg_sample.jpg");
    bg->setPosition(o.x + w / 2, o.y + h / 2 + 120);
    bg->setScale(1);
    addChild(bg, -1);

    for (int i = 0; i < 2; ++i) {
        SkeletonNode* m = SkeletonNode::createWithFiles("monster/1_monster_slime_mage.json",
                                                        "monster/1_monster_slime_mage.atlas");
        // A monster that fails to load leaves its slot null and does not stop the other one.
        if (!m) continue;
        m->setAnimation(0, "run", true);
        m->setTimeScale(1.2f);
        m->setScale(m_fMonsterScale);
        // The first monster stands at the middle, the second 20 units to its right.
        m->setPosition(o.x + w / 2 + 20.0f * i, o.y + h / 2);
        addChild(m);
        m_pMonster[i] = m;
    }

    m_pCharacter = SkeletonNode::createWithFiles("character/character_level17.json", "character/character_level17.atlas");
    if (m_pCharacter) {
        m_pCharacter->setAnimation(0, "idle", true);
        m_pCharacter->setTimeScale(1.4f);
        m_pCharacter->setScale(m_fCharacterScale);
        m_pCharacter->setPosition(o.x + w / 2 - 80, o.y + h / 2);
        m_pCharacter->setDebugMeshesEnabled(false);
        m_pCharacter->setDebugBonesEnabled(false);
        m_pCharacter->setDebugSlotsEnabled(false);
        m_pCharacter->setName("character");
        addChild(m_pCharacter);
    }

    m_pBoss = SkeletonNode::createWithFiles("monster/2_monster_boss_lilith.json", "monster/2_monster_boss_lilith.atlas");
    if (m_pBoss) {
        m_pBoss->setAnimation(0, "walk", true);
        m_pBoss->setTimeScale(1.2f);
        m_pBoss->setScale(m_fBossScale);
        m_pBoss->setPosition(o.x + w / 2 + 60, o.y + h / 2);
        m_pBoss->setName("boss");
        addChild(m_pBoss);
    }

    const Size scene = getContentSize();
    // Half the scene high and centred at a quarter of its height, the black block fills the lower
    // half: for a height of 270 it is 135 high and centred at 67.5.
    Sprite* ground = Sprite::create("images/black-100x100.png", Rect(0, 0, scene.width, scene.height / 2));
    ground->setPosition(scene.width / 2, scene.height / 4);
    addChild(ground);

    if (MenuItemImage* anim = makeButton([this](Ref*) { onAnimationButton(); })) {
        anim->setScale(2);
        anim->setPosition(o.x + w / 2 - 80, o.y + anim->getContentSize().height / 2 + 200);
        anim->setName("animation_button");
        menu->addChild(anim);
    }
    if (MenuItemImage* attack = makeButton([this](Ref*) { onAttackButton(); })) {
        attack->setScale(3);
        attack->setPosition(o.x + w / 2, o.y + attack->getContentSize().height / 2 + 150);
        // DesktopControls binds J and Space to this very name, so a rename has to be made in both
        // places.
        attack->setName("attack_button");
        menu->addChild(attack);
    }

    m_pJoystick = rivet::Joystick::create("res/joystick_control_circle.png", "res/joystick_control_circle.png",
                                          ui::TextureResType::LOCAL);
    if (m_pJoystick) {
        m_pJoystick->setHandlerRotationType(rivet::Joystick::FREE);
        m_pJoystick->setOperationType(rivet::Joystick::FLOAT_FADE);
        m_pJoystick->setPosition(Vec2(o.x + w / 2, h / 2 - 100));
        m_pJoystick->m_touchArea = rivet::Rect(0, 40, w + o.x, h / 2 - 140);
        // This name, too, must match the one DesktopControls gives to setStick.
        m_pJoystick->setName("joystick");
        // The highest possible order keeps the stick in front of everything else in the scene.
        addChild(m_pJoystick, INT_MAX);
    }
    // Without this call update would not run each frame and the stick would move nobody.
    scheduleUpdate();
    return true;
}

void HelloWorld::onAnimationButton() {
    // The index moves before it is used, so the first press shows entry 1, "walk"; after entry 11
    // the remainder brings it back to 0, "idle".
    m_nAnimationIndex = (m_nAnimationIndex + 1) % kAnimationCount;
    if (m_pCharacter) m_pCharacter->setAnimation(0, kAnimations[m_nAnimationIndex], true);
    if (m_pBoss) m_pBoss->setAnimation(0, kAnimations[m_nAnimationIndex], true);
    if (m_pCharacter) {
        // Each press also swaps the hero's "we" attachment between "10/we" and "we"; anything
        // other than "10/we" counts as unarmed.
        const bool armed = m_pCharacter->getAttachment("we") == "10/we";
        m_pCharacter->setAttachment("we", armed ? "we" : "10/we");
    }
}

// Plays one of three attacks at random and leaves the boss alone. The shared index moves on here
// as well, even without a hero, so an attack shifts what the animation button shows next.
void HelloWorld::onAttackButton() {
    m_nAnimationIndex = (m_nAnimationIndex + 1) % kAnimationCount;
    if (!m_pCharacter) return;
    static const char* kAttacks[3] = {"attack_01", "attack_02", "attack_03"};
    const int pick = eng::crand() % 3;
    m_pCharacter->setAnimation(0, kAttacks[pick], false);
    // Queued behind the one-shot attack, so the hero falls back to a looping idle without update
    // having to notice the end.
    m_pCharacter->addAnimation(0, "idle", true, 1.0f);
    if (pick == 2) {
        // Only the third attack steps forward. The sign of the x scale tells the facing, because
        // update mirrors the hero by negating it.
        const float step = m_pCharacter->getScaleX() < 0 ? -20.0f : 20.0f;
        m_pCharacter->setPositionX(m_pCharacter->getPositionX() + step);
    }
}

void HelloWorld::update(float dt) {
    if (!m_pJoystick || !m_pCharacter) return;
    m_pJoystick->getVelocity();
    const Vec2 direction = m_pJoystick->getDirection();
    if (direction.x == 0) {
        // All three flags start false, so the first frame with the stick at rest passes this test
        // and sets the idle state once.
        if (!m_bIdle) {
            m_bIdle = true;
            m_bLeft = m_bRight = false;
            m_pCharacter->stopAllActions();
            m_pCharacter->setAnimation(0, "idle", true);
            m_pCharacter->setColor(Color3B::WHITE);
        }
    } else if (direction.x < 0) {
        // The flag keeps the run from being restarted on every frame, which would hold it at its
        // first pose.
        if (!m_bLeft) {
            m_bLeft = true;
            m_bIdle = m_bRight = false;
            m_pCharacter->setScaleX(-m_fCharacterScale);
            m_pCharacter->setAnimation(0, "run", true);
            m_pCharacter->setColor(Color3B::MAGENTA);
        }
        // Outside the flag test, since the hero must move on every frame: at speed 100 and a frame
        // of 1/60 s that is about 1.67 units.
        m_pCharacter->setPositionX(m_pCharacter->getPositionX() - m_nSpeed * dt);
    } else {
        if (!m_bRight) {
            m_bRight = true;
            m_bIdle = m_bLeft = false;
            m_pCharacter->setScaleX(m_fCharacterScale);
            m_pCharacter->setAnimation(0, "run", true);
            m_pCharacter->setColor(Color3B::RED);
        }
        m_pCharacter->setPositionX(m_pCharacter->getPositionX() + m_nSpeed * dt);
    }
}
