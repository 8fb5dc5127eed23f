/*
 * Runs a strike effect from a single sprite's action queue. setSkill places the sprite by kind and
 * queues the fall or swing, whose callback calls collison; that strikes where the sprite has
 * arrived, hides it, shows the impact skeletons and queues the removal on the same sprite.
 * Stopping the sprite's actions early therefore means no strike and no removal. The callbacks hold
 * a plain pointer to the effect, so it has to outlive those actions.
 */
#pragma once
// The five falling-body kinds that the raid bosses' and the world boss's effects share, one
// implementation for both families: Base is the family's base (C_RAID_SKILL or
// C_WORLDBOSS_SKILL), Registry the registry its effects remove themselves from and whose layer
// their strikes shake, and kind 1 starts StartAbove px above the window's top edge.
//
// A body is built on the layer at its start point; after the delay it drops (kinds 1..4) or
// swings (kind 5) onto its target, strikes the hero side there, bursts and shakes, and removes
// itself 2.5 s later. Creating one at a time scale of exactly 1.0 slows the game to 0.5 until
// a strike finds it at exactly 0.5 (C_BATTLE_CLOCK).
#include <climits>
#include <string>

#include "battle/units/C_BATTLE_CLOCK.h"
#include "battle/units/C_UNITMGR.h"
#include "core/C_SOUND_MGR.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Random.h"
#include "engine/visuals/ParticleSystem.h"
#include "engine/visuals/Sprite.h"
#include "engine/visuals/Texture.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/CCShake.h"

// Kind must be 1 to 5, because it indexes the five-entry frame and hit-type tables with Kind - 1.
// Members of Base need the this-> prefix here, since Base depends on a template parameter.
template <class Base, class Registry, int Kind, int StartAbove>
class C_FALLING_BODY : public Base {
public:
    void setSkill(float damage) override { this->m_dDamage = damage; }
    // Strikes at once and ignores the sprite passed in; the body must already have been created,
    // because collison uses m_pSprite unchecked.
    void setSkill(float damage, eng::Sprite*) override {
        this->m_dDamage = damage;
        collison();
    }
    void setSkill(eng::Node* layer, int type, double damage, eng::Vec2 position, float delay, int spare) override;
    void setDelete() override {
        if (Registry* r = Registry::getInstance()) r->deleteSkill(this);
    }
    void collison() override;

private:
    eng::SkeletonNode* impact(const char* path, float sx, float sy, eng::Vec2 at, bool top);
    void trail(const char* plist, bool tinted);
};

template <class Base, class Registry, int Kind, int StartAbove>
void C_FALLING_BODY<Base, Registry, Kind, StartAbove>::setSkill(eng::Node* layer, int type, double damage,
                                                                 eng::Vec2 p, float delay, int spare) {
    this->m_pLayer = layer;
    this->m_nType = type;
    this->m_nSpare = spare;
    if (Kind == 5) this->m_fPower = 5.0f;
    static const char* const frames[] = {"skill_img_basic.png", "skill_ice.png", "skill_ice.png", "skill1.jpg",
                                         "skill_dark.png"};
    eng::Sprite* body = eng::Sprite::createWithSpriteFrameName(frames[Kind - 1]);
    this->m_pSprite = body;
    // This is the unscaled height, so the enlargement set below does not enter the target heights.
    const float h = body->getContentSize().height;
    const float winH = this->m_winSize.height;
    eng::Vec2 target;
    switch (Kind) {
        case 1:
            body->setScale(8);
            // The random part is 0 to 49, so the body lands up to 49 px left of the given point.
            // With h = 40 and p.y = 100 the target height is 100 + 20 + 70 = 190. The start shares
            // the target's x, which makes the fall vertical.
            target = eng::Vec2(p.x - eng::crand() % 50, p.y + h / 2 + 70);
            body->setPosition(target.x, winH + StartAbove);
            break;
        case 2:
        case 3:
            body->setScale(Kind == 2 ? -4.0f : -5.0f, Kind == 2 ? 4.0f : 5.0f);
            if (Kind == 2) body->setColor(eng::Color3B(150, 0, 0));
            // The landing point lies between 99 px left and 50 px right of p.x. The body starts
            // another 200 to 399 px to the right of that, so it comes in on a slant.
            target = eng::Vec2(p.x + 50 - eng::crand() % 150, p.y + h / 2 + 70);
            body->setPosition(target.x + 200 + eng::crand() % 200, winH + 350);
            break;
        case 4:
            body->setScale(2);
            body->setRotation(-30);
            body->setOpacity(0);
            target = eng::Vec2(p.x - 25, p.y + h / 2 - 30);
            // The start is measured from the target, not from the window's top as in the kinds
            // above.
            body->setPosition(target.x - 25, target.y + 800);
            break;
        default:
            // The anchor on the middle of one end makes the body turn about that end. It starts at
            // 180 degrees, and the later turn by -190 leaves it at -10.
            body->setAnchorPoint(eng::Vec2(0, 0.5f));
            body->setScale(-2.0f, 2.0f);
            // Nearest-pixel sampling keeps the enlarged picture sharp; the setting belongs to the
            // texture, so it affects other sprites drawn from it too.
            if (body->getTexture()) body->getTexture()->setAliasTexParameters();
            body->setRotation(180);
            body->setOpacity(0);
            body->setPosition(p.x + 10, p.y + h / 2 + 30);
            break;
    }
    this->m_fCoolTime = Kind == 5 ? 15.0f : 8.0f;
    this->m_dDamage = damage;
    auto* strikeAt = eng::CallFunc::create([this] { collison(); });
    // In both sequences the strike comes 0.5 s after the delay, once the movement has finished, so
    // the struck area is the final position. The ease-in with rate 5 keeps the fall slow at first:
    // halfway through its time the body has covered about 3 percent of the way (0.5 to the fifth
    // power).
    if (Kind == 5)
        body->runAction(eng::Sequence::create(eng::DelayTime::create(delay), eng::RotateBy::create(0.5f, -190),
                                              strikeAt, eng::DelayTime::create(1.0f), eng::FadeOut::create(0.5f)));
    else
        body->runAction(eng::Sequence::create(eng::DelayTime::create(delay),
                                              eng::EaseIn::create(eng::MoveTo::create(0.5f, target), 5.0f), strikeAt,
                                              eng::FadeOut::create(Kind == 4 ? 0.5f : 0.2f)));
    if (this->m_pLayer) {
        if (Kind == 5)
            this->m_pLayer->addChild(body);
        else
            this->m_pLayer->addChild(body, INT_MAX);
    }
    if (Kind == 1) trail("images/effects/skill_02/particle_skill_02.plist", true);
    if (Kind >= 2 && Kind <= 4) trail("particle/monster/mon_skill_dark_01.plist", false);
    // Remembers whether this effect began the slow motion, so that the registry can end it if the
    // effect is removed before its strike.
    this->m_isHoldingSlowMotion = C_BATTLE_CLOCK::startHalfSpeed();
}

template <class Base, class Registry, int Kind, int StartAbove>
void C_FALLING_BODY<Base, Registry, Kind, StartAbove>::trail(const char* plist, bool tinted) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    // The trail is decoration, so battery saving can leave it out without touching the strike or
    // its timing.
    if (dm && dm->getIsBatterySaving()) return;
    eng::ParticleSystem* ps = eng::ParticleSystem::create(plist);
    ps->setScale(0.2f);
    ps->setDuration(1.0f);
    ps->setAutoRemoveOnFinish(true);
    if (tinted) ps->setColor(eng::Color3B(0, 0, 255));
    // As a child of the body the trail follows it and is multiplied by its scale: 0.2 on the kind
    // 1 body of scale 8 shows at 1.6. The position is the middle of the body's lower edge in its
    // own space.
    ps->setPosition(this->m_pSprite->getContentSize().width / 2, 0);
    this->m_pSprite->addChild(ps, INT_MAX);
}

template <class Base, class Registry, int Kind, int StartAbove>
eng::SkeletonNode* C_FALLING_BODY<Base, Registry, Kind, StartAbove>::impact(const char* path, float sx, float sy,
                                                                           eng::Vec2 at, bool top) {
    const std::string stem(path);
    // The path has no extension, because the skeleton and its atlas share one stem. The animation
    // plays once, without looping.
    auto* sk = eng::SkeletonNode::createWithFiles(stem + ".json", stem + ".atlas", 1.0f);
    sk->setAnimation(0, "animation", false);
    sk->setTimeScale(1.0f);
    sk->setScale(sx, sy);
    sk->setPosition(at);
    if (this->m_pLayer) {
        if (top)
            this->m_pLayer->addChild(sk, INT_MAX);
        else
            this->m_pLayer->addChild(sk);
    }
    return sk;
}

template <class Base, class Registry, int Kind, int StartAbove>
void C_FALLING_BODY<Base, Registry, Kind, StartAbove>::collison() {
    // Indexed by Kind - 1: kind 4 strikes with hit type 11 and kind 5 with type 4, so the numbers
    // do not simply follow the kinds.
    static const int hitTypes[] = {1, 2, 3, 11, 4};
    eng::Sprite* body = this->m_pSprite;
    ++this->m_nStrikeCount;
    C_UNITMGR::init()->skillAtkCollisionHero(body, this->m_dDamage, hitTypes[Kind - 1],
                                             Kind == 5 ? this->m_fPower : 1.0f, 1);
    // The removal timer runs on the body itself, which is why the body is only hidden below and
    // not taken off the layer. The 2.5 s give the impact skeletons time to play before removal
    // takes them away.
    body->runAction(eng::Sequence::create(eng::DelayTime::create(2.5f),
                                          eng::CallFunc::create([this] { this->setDelete(); })));
    body->setVisible(false);
    // Just the x comes from the body; the impact heights are fixed at 80 or 90, so the smoke sits
    // at the same level however high the body stopped.
    const float x = body->getPositionX();
    const char* smoke = "images/skill/effect_smoke/skeleton";
    switch (Kind) {
        case 1: this->m_pSkeleton = impact(smoke, 0.3f, 0.3f, eng::Vec2(x, 90), false); break;
        case 2:
        case 3: this->m_pSkeleton = impact(smoke, 0.2f, 0.2f, eng::Vec2(x, 90), false); break;
        case 4:
            this->m_pSkeleton = impact("images/skill/skill_08/skeleton", -0.4f, 0.4f, eng::Vec2(x - 20, 80), true);
            break;
        default:
            // Of the five kinds this one alone fills the second skeleton; in the others it stays
            // null.
            this->m_pSkeleton1 =
                impact("images/skill/effect_smoke_airback/skeleton", -0.3f, 0.3f, eng::Vec2(x + 10, 80), true);
            this->m_pSkeleton = impact(smoke, 0.2f, 0.2f, eng::Vec2(x, 90), false);
            break;
    }
    C_SOUND_MGR* sound = C_SOUND_MGR::getInstance();
    if (Kind == 5) {
        sound->playEffect("sounds/skill_05.mp3");
        sound->playEffect("sounds/skill/skill_stun.mp3");
    } else {
        sound->playEffect("sounds/boom1.mp3");
    }
    sound->setVibrate(0.1f);
    Registry* r = Registry::getInstance();
    // Without a registry or a shake layer the strike goes on without the shake.
    if (eng::Node* layer = r ? r->getShakeLayer() : nullptr) {
        const float s = Kind == 4 ? 2.5f : 3.0f;
        layer->runAction(CCShake::actionWithDuration(0.75f, s, s));
    }
    // Called without looking at the flag, so a strike can end a slow motion that another body
    // started. The flag is then cleared, so the registry no longer counts this effect as a holder.
    C_BATTLE_CLOCK::releaseHalfSpeed();
    this->m_isHoldingSlowMotion = false;
}
