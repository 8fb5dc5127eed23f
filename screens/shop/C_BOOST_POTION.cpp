/*
 * Spends one potion and starts or lengthens the matching boost in the shared data manager. Both
 * refusals come before the spending, so a false result means the count is untouched. The class
 * keeps no state of its own: the count, running flag and end time are all read from and written to
 * the data manager.
 */
#include "screens/shop/C_BOOST_POTION.h"

#include <climits>

#include "engine/core/Director.h"
#include "engine/visuals/ParticleSystem.h"
#include "state/C_DATA_MANAGER.h"

namespace {
struct Texts {
    const char* none;
    const char* noServer;
    const char* extended;
    const char* started;
};
// Indexed by Kind, so the rows must keep the enum's order: EXP first, then VIP.
const Texts kTexts[2] = {{"TEXT_MAIN_309", "TEXT_MAIN_306", "TEXT_MAIN_307", "TEXT_MAIN_308"},
                         {"TEXT_MAIN_86", "TEXT_MAIN_87", "TEXT_MAIN_95", "TEXT_MAIN_96"}};

// Without a layer the text is dropped silently.
void box(eng::Node* layer, const char* key, float stay) {
    if (!layer) return;
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    dm->setSimplePopup(layer, {win.width / 2, win.height / 2}, 200, 50, dm->getTextData(key), stay, 9, 0);
}
}  // namespace

bool C_BOOST_POTION::use(Kind kind, eng::Node* owner) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    const Texts& t = kTexts[kind];
    const bool vip = kind == VIP;
    if ((vip ? dm->getVipPotionValue() : dm->getExpPotionValue()) < 1) {
        box(owner, t.none, 2.0f);
        return false;
    }
    if (!dm->getIsServerConnect()) {
        box(owner, t.noServer, 2.0f);
        return false;
    }
    if (vip) dm->minVipPotionValue(1);
    else dm->minExpPotionValue(1);
    const bool running = vip ? dm->getIsVip() : dm->getIsExp();
    if (running) {
        // A passed end time that is still flagged on is extended from where it stands.
        if (vip) dm->setVipTime(dm->getVipTime() + kSeconds);
        else dm->setExpTime(dm->getExpTime() + kSeconds);
        box(dm->getMainSceneLayer(), t.extended, 3.5f);
    } else {
        // A new boost counts from the server's present time. Started at 10000 it ends at 13600; a
        // second potion used at 11000 moves the end to 17200, not 14600.
        if (vip) {
            dm->setIsVip(true);
            dm->setVipTime(dm->getServerTime() + kSeconds);
        } else {
            dm->setIsExp(true);
            dm->setExpTime(dm->getServerTime() + kSeconds);
        }
        // Needed only on a start, and only when a hub exists.
        if (C_HUB_SCENE* hub = dm->getHub()) {
            if (vip) hub->setVipTimeCheck();
            else hub->setExpTimeCheck();
        }
        box(dm->getMainSceneLayer(), t.started, 3.5f);
    }
    // Decoration only: with no owner or in battery saving the potion still counts as used.
    if (owner && !dm->getIsBatterySaving()) {
        if (eng::ParticleSystem* sparks = eng::ParticleSystem::create("images/effects/particle/particle_white.plist")) {
            sparks->setScale(0.75f);
            sparks->setDuration(1.0f);
            sparks->setAutoRemoveOnFinish(true);
            const eng::Size s = owner->getContentSize();
            sparks->setPosition(s.width / 2, s.height / 2);
            owner->addChild(sparks, INT_MAX);
        }
    }
    return true;
}
