// The arenas' HUD: the top bar (currencies, level and experience, boost times, pause, the arena's
// title and entries, the endless arena's auto-restart box), the ability panel and auto button,
// the three skill buttons with their sweeps and automatic use, the potion bar and the
// opponent's potions.
#include <climits>

#include "battle/units/C_UNIT.h"
#include "core/C_STATIC_CLASS.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scheduler.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/ProgressTimer.h"
#include "engine/visuals/Sprite.h"
#include "engine/visuals/Texture.h"
#include "scenes/arena/C_ARENA_SCENE.h"
#include "scenes/battle/C_FIGHT_END.h"
#include "scenes/battle/C_MAIN_TOP_BAR.h"
#include "scenes/battle/C_AUTO_SKILL.h"
#include "scenes/battle/C_SKILL_SWEEP.h"
#include "state/C_BOOST_TIME.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_SCREEN_PARTS.h"
#include "ui/PopupBattle.h"

using namespace eng;
using C_SCREEN_PARTS::frameButton;

namespace {
using TouchType = ui::TouchEventType;
// Builds the controls on m_pUiLayer and links them to the fight through the hero's handle, so the
// hero has to be placed first. Taps and timers share the same paths: a touched skill button and
// autoSkill both end in skillBtn, which casts and starts the sweep. The auto mode lives in the
// data store, and onAutoButton schedules or stops the potion and skill timers to match it. The
// opponent drinks from separate counts in autoPvpPotion, so the player's stock is not involved.
constexpr float kSkillOffset[3] = {15, 50, 85};
// Used for the dim picture, the button and the sweep alike; they lie on the same point and would
// no longer cover each other if one were scaled differently.
constexpr float kSkillScale = 0.75f;

C_DATA_MANAGER* store() { return C_DATA_MANAGER::init(); }
// Skill ids count from 0 and the pictures from 1, padded to three digits: id 0 gives
// skill_001.png, id 11 gives skill_012.png.
std::string skillFrame(int skill) { return stringFormat("skill_%03d.png", skill + 1); }

// `size` is an index into the store's font size and width scale tables, not a point size, so it
// must lie within both.
Label* barLabel(const std::string& text, int size, bool scaled = true) {
    C_DATA_MANAGER* dm = store();
    Label* l = Label::createWithTTF(text, dm->getFontList(), dm->getFontSize()[size]);
    if (scaled) l->setScaleX(dm->getFontScaleX()[size]);
    return l;
}

}  // namespace

// Takes the delay before the font size, while setSimplePopup wants the font size first; the last
// two arguments therefore change places here.
void C_ARENA_SCENE::toast(const std::string& key, float seconds, float delay, int fontSize) {
    C_DATA_MANAGER* dm = store();
    const Size s = getContentSize();
    dm->setSimplePopup(this, Vec2(s.width / 2, s.height / 2), 200, 40, dm->getTextData(key), seconds, fontSize, delay);
}

int C_ARENA_SCENE::getAutoType() const { return store()->getAutoType(); }

// --- Top bar

void C_ARENA_SCENE::setTopUI() {
    C_DATA_MANAGER* dm = store();
    // Both checks come before the bar is built, because the setup copies the seconds they leave in
    // the two counters.
    setVipTimeCheck();
    setExpTimeCheck();
    C_MAIN_TOP_BAR::Setup setup;
    setup.vipSecondsLeft = m_nVipTimeLeft;
    setup.expSecondsLeft = m_nExpTimeLeft;
    // The arena's pause stays off (its box is built for a later use).
    setup.pauseTouchable = false;
    setup.onBoostHint = [this](const std::string& hint) { toast(hint, 2.0f, 0); };
    setup.onPause = [this] { onPauseButton(); };
    m_top = C_MAIN_TOP_BAR::build(m_pUiLayer, setup);

    const float W = m_pUiLayer->getContentSize().width, H = m_pUiLayer->getContentSize().height;
    // `y` is measured downwards from the layer's top edge, so 65, 77 and 90 stack the three
    // captions below one another.
    auto line = [&](const std::string& text, int size, float y, const char* name) {
        Label* l = barLabel(text, size);
        l->setName(name);
        l->setTextColor(Color4B::WHITE);
        l->enableOutline(Color4B::BLACK, 1);
        l->setPosition(W / 2, H - y);
        m_pUiLayer->addChild(l);
        return l;
    };
    line(row().title ? dm->getTextData(row().title) : std::string("1:1PVP"), 2, 65, "arena_title");
    line("BATTLE", 4, 77, "arena_battle");
    // The ranked arena has its own counter; the others share the competition counts, index 0 for
    // the endless arena and 1 for the remaining one. Index 0 is also what showResult tests before
    // going straight on.
    const int entries = row().ranked ? dm->getPvpEnterCount() : dm->getCompetitionCount(row().endless ? 0 : 1);
    m_pEntryLabel = line(stringFormat("( %d / %d )", entries, row().entryMax), 2, 90, "arena_entries");
    // The rest belongs to the endless arena. Elsewhere m_pRestartCheck stays null, which
    // getRestartCheck passes on to its callers.
    if (!row().endless) return;
    Label* caption = barLabel(dm->getTextData("TEXT_INFINITY_STAGE_55"), 2);
    caption->setName("restart_caption");
    caption->setAnchorPoint(Vec2(0, 0.5f));
    caption->setAlignment(TextHAlignment::LEFT);
    caption->setPosition(W - 80, H - 66);
    caption->setTextColor(Color4B(166, 161, 139, 255));
    caption->enableOutline(Color4B::BLACK, 1);
    m_pUiLayer->addChild(caption);
    m_pRestartCheck = frameButton("00_checkbox01.png");
    m_pRestartCheck->setName("restart_check");
    m_pRestartCheck->setScale(0.85f);
    m_pRestartCheck->setPosition(Vec2(W - 90, H - 66));
    m_pRestartCheck->addTouchEventListener([this](Ref*, TouchType t) {
        if (t == TouchType::ENDED) onRestartCheck();
    });
    // The button is made with the empty box, so a choice stored earlier has to be shown here.
    if (dm->getIsAutoRestart_InfinityPvp()) m_pRestartCheck->loadTextureNormal("00_checkbox02.png", ui::TextureResType::PLIST);
    m_pUiLayer->addChild(m_pRestartCheck);
}

// Flips the stored choice first and then the picture. showResult reads the store when the fight
// ends, so a change made during the fight already counts for it.
void C_ARENA_SCENE::onRestartCheck() {
    C_DATA_MANAGER* dm = store();
    const bool on = !dm->getIsAutoRestart_InfinityPvp();
    dm->setIsAutoRestart_InfinityPvp(on, true);
    if (m_pRestartCheck)
        m_pRestartCheck->loadTextureNormal(on ? "00_checkbox02.png" : "00_checkbox01.png", ui::TextureResType::PLIST);
}

// Refreshes the shared bar's values; the entries caption is not part of that bar and keeps the
// text setTopUI gave it.
void C_ARENA_SCENE::updateText(float) { m_top.showValues(); }

void C_ARENA_SCENE::update3(float dt) {
    C_DATA_MANAGER* dm = store();
    dm->updateServerTime(dt);
    dm->updatePlayTime(dt);
    // Runs the two boost counters on; when one reports a start, the notice waits 0.5 s and then
    // stays for 3 s.
    m_top.tickBoosts(m_nVipTimeLeft, m_nExpTimeLeft, [this](int, bool started) {
        if (started) toast("TEXT_MAIN_133", 3.0f, 0.5f);
    });
}

// Reads the stored flag and time anew into m_nVipTimeLeft, the starting value for the bar and for
// the countdown in update3.
void C_ARENA_SCENE::setVipTimeCheck() {
    C_DATA_MANAGER* dm = store();
    m_nVipTimeLeft = C_BOOST_TIME::secondsLeft(this, dm->getIsVip(), dm->getVipTime(), "TEXT_MAIN_132", "TEXT_MAIN_131");
}

void C_ARENA_SCENE::setExpTimeCheck() {
    C_DATA_MANAGER* dm = store();
    m_nExpTimeLeft = C_BOOST_TIME::secondsLeft(this, dm->getIsExp(), dm->getExpTime(), "TEXT_MAIN_305", "TEXT_MAIN_306");
}

void C_ARENA_SCENE::onPauseButton() {
    // One box at a time: a pause over an open result, or a second pause, would overwrite the
    // handle that leaveForHub uses to close the box.
    if (m_pPausePopup || m_pResultPopup) return;
    Director::getInstance()->getScheduler()->pauseTarget(this);
    // Actions are dropped, not held, so the fight cannot be picked up from here. That fits the
    // box, whose three buttons all end in popCallback_Ok and the hub.
    stopAllActions();
    C_DATA_MANAGER* dm = store();
    auto* box = dynamic_cast<PopupBattle*>(
        C_POPUP_MGR::init()->createPopup(C_POPUP_MGR::POPUP_BATTLE, nullptr, Sprite::create("popup_small_b.png")));
    if (!box) return;
    box->setName("pause_popup");
    box->setCallBackFunc2([this](Ref* sender, int) { popCallback_Ok(sender); });
    const struct {
        int tag;
        const char* image;
        const char* text;
        float x;
    } buttons[3] = {{0, "button_short_enhance.png", "TEXT_BOSS_STAGE_45", -60},
                    {1, "button_short_enhance.png", "TEXT_BOSS_STAGE_46", 0},
                    {2, "06_inventory_popup_square_01.png", "TEXT_BOSS_STAGE_47", 60}};
    for (const auto& b : buttons)
        box->addButton(b.image, "", "", ui::TextureResType::PLIST, Vec2(b.x, -58), dm->getTextData(b.text), b.tag);
    C_FIGHT_END::titleAndMessage(box, dm->getTextData("TEXT_BOSS_STAGE_41"), dm->getTextData("TEXT_BOSS_STAGE_42"));
    // The stored text serves as the format string, so every translation must keep a placeholder
    // that fits the boss count.
    C_FIGHT_END::thirdLine(box, stringFormat(dm->getTextData("TEXT_BOSS_STAGE_52").c_str(), dm->getBossCount(dm->getBossNum())));
    box->showPopup(this);
    m_pPausePopup = box;
}

// --- Panel

void C_ARENA_SCENE::setHpMpBar() {
    m_panel.build(m_pUiLayer, this, m_hero.get(), [this] { onAutoButton(); });
}

// Also handed to m_potions.autoUse as a callback. The hero is fetched from the handle on each
// call, so the panel gets null once he has been swept.
void C_ARENA_SCENE::setStat() {
    m_panel.refresh(m_hero.get());
    m_top.showBoosts();
}

// Steps through off, potions, potions with skills, and off again. The step from 1 to 2 leaves
// autoPotion scheduled and adds autoSkill, so the step back to 0 has to stop both.
void C_ARENA_SCENE::onAutoButton() {
    C_DATA_MANAGER* dm = store();
    const int mode = dm->getAutoType();
    const char* hint = nullptr;
    if (mode == 0) {
        dm->setAutoType(1);
        // Looks 20 times a second, as life can drop fast; the skills below are tried once a
        // second.
        schedule(&C_ARENA_SCENE::autoPotion, 0.05f);
        hint = "TEXT_MAIN_134";
    } else if (mode == 1) {
        dm->setAutoType(2);
        schedule(&C_ARENA_SCENE::autoSkill, 1.0f);
        hint = "TEXT_MAIN_135";
    } else if (mode == 2) {
        dm->setAutoType(0);
        unschedule(&C_ARENA_SCENE::autoPotion);
        unschedule(&C_ARENA_SCENE::autoSkill);
        hint = "TEXT_MAIN_136";
    } else {
        return;  // a stored type outside 0..2 looks off and does nothing
    }
    // `mode` still holds the value from before the tap, so the second argument is false just for
    // the step from 1 to 2.
    m_panel.showAutoType(dm->getAutoType(), mode != 1);
    const Size w = Director::getInstance()->getWinSize();
    dm->setSimplePopup(this, Vec2(w.width / 2, w.height / 2), 200, 40, dm->getTextData(hint), 1.0f, 9, 0);
    eng::log("arena auto type %d", dm->getAutoType());
}

// --- Skills

void C_ARENA_SCENE::setSkill() {
    m_nSkillId = C_AUTO_SKILL::quickBar();
    const float W = m_pUiLayer->getContentSize().width;
    const float oy = Director::getInstance()->getVisibleOrigin().y;
    for (int k = 0; k < 3; ++k) {
        const size_t i = static_cast<size_t>(k);
        const std::string frame = skillFrame(m_nSkillId[i]);
        Sprite* back = Sprite::createWithSpriteFrameName(frame);
        back->setName(stringFormat("skill_back_%d", k + 1));
        back->setScale(kSkillScale);
        back->setOpacity(80);
        // The offsets set the cells 35 apart. With a layer 320 wide and a picture 44 wide the
        // centres are 160 + 22 + 15 = 197, then 232 and 267; the width is taken before scaling.
        const Vec2 at(W / 2 + back->getContentSize().width / 2 + kSkillOffset[i], oy + 180);
        back->setPosition(at);
        m_pUiLayer->addChild(back);
        C_Button* b = frameButton(frame.c_str());
        b->setName(stringFormat("skill_button_%d", k + 1));
        b->setScale(kSkillScale);
        b->setPosition(at);
        m_pUiLayer->addChild(b);
        b->addTouchEventListener([this, k](Ref*, TouchType t) {
            // Casts on touch-down, not on release like the checkbox, so the skill starts without
            // waiting for the finger to lift.
            if (t == TouchType::BEGAN) skillBtn(k);
        });
        Sprite* lock = Sprite::createWithSpriteFrameName("btn_lock.png");
        lock->setName("skill_lock");
        lock->setPosition(b->getContentSize().width / 2, b->getContentSize().height / 2);
        lock->setVisible(false);
        b->addChild(lock);
        m_pSkillBack[i] = back;
        m_pSkillButton[i] = b;
        m_pSkillLock[i] = lock;
    }
    // A second loop, since the labels take their places from the finished buttons. They stay
    // hidden until skillBtn shows them, and the highest z order keeps the digits above the sweep.
    for (size_t i = 0; i < 3; ++i) {
        Label* l = Label::createWithBMFont("fonts/font.fnt", stringFormat("%.1f", static_cast<double>(m_fSkillCoolLeft[0])));
        l->setName(stringFormat("skill_cool_%zu", i + 1));
        l->setPosition(m_pSkillButton[i]->getPosition());
        l->setVisible(false);
        if (Texture* t = l->getTexture()) t->setAliasTexParameters();
        m_pUiLayer->addChild(l, INT_MAX);
        m_pSkillCoolLabel[i] = l;
    }
    C_UNIT* h = m_hero.get();
    // skillBtn uses these seconds as the length of the sweep, so they must be filled before the
    // first cast; without a hero they are 0.
    for (size_t i = 0; i < 3; ++i) m_fSkillCoolLeft[i] = h ? h->getCoolTime(m_nSkillId[i]) : 0;
}

void C_ARENA_SCENE::skillBtn(int slot) {
    if (slot < 0 || slot > 2) return;
    const size_t i = static_cast<size_t>(slot);
    C_UNIT* hero = m_hero.get();
    // Nothing changes on screen unless the hero is there, has the mana and is not dying, so a
    // refused tap leaves no faded button or sweep behind.
    if (!hero || !hero->isEnoughMp(m_nSkillId[i]) || hero->isDie()) return;
    m_bSkillCooling[i] = true;
    if (m_pSkillCoolLabel[i]) m_pSkillCoolLabel[i]->setVisible(true);
    m_pSkillButton[i]->setOpacity(50);
    // Sweeps are numbered from 1 and the arrays from 0: slot 2 starts sweep 3, and its end
    // callback goes back to index 3 - 1 = 2 to restore the button's full opacity.
    const int n = slot + 1;
    C_SKILL_SWEEP::start(m_pUiLayer, skillFrame(m_nSkillId[i]), m_pSkillButton[i]->getPosition(), kSkillScale, n,
                         m_fSkillCoolLeft[i], [this, n](Node* node) {
                             if (m_pSkillButton[static_cast<size_t>(n - 1)])
                                 m_pSkillButton[static_cast<size_t>(n - 1)]->setOpacity(255);
                             C_SKILL_SWEEP::end(m_pUiLayer, n, node);
                         },
                         m_pSkillButton[i]->isEarlyPass());
    hero->setSkillAttack(m_pSkillLayer, m_nSkillId[i], 1.0f, 0);
}

void C_ARENA_SCENE::autoSkill(float dt) {
    // A random first slot from 0 to 2, so the search does not favour the left skill each time. A
    // negative result means there is nothing to cast on this tick.
    const int start = crand() % 3;
    const int slot = C_AUTO_SKILL::pick(m_hero.get(), m_nSkillId.data(), m_pSkillButton.data(),
                                        m_fAutoSkillTimer, dt, start);
    if (slot >= 0) skillBtn(slot);
}

// The first lock answers for all three because setSkillLock switches them together. Before
// setSkill has run there is no lock and the answer is false.
bool C_ARENA_SCENE::isSkillLocked() const { return m_pSkillLock[0] && m_pSkillLock[0]->isVisible(); }

void C_ARENA_SCENE::setSkillLock(bool lock) {
    // Returns when the state would not change, so repeated calls with the same value do not pile
    // up notices.
    if (lock == isSkillLocked() || !m_pSkillLock[0]) return;
    for (size_t i = 0; i < 3; ++i) {
        if (m_pSkillButton[i]) m_pSkillButton[i]->setTouchEnabled(!lock);
        if (m_pSkillLock[i]) m_pSkillLock[i]->setVisible(lock);
    }
    C_DATA_MANAGER* dm = store();
    const Size u = m_pUiLayer->getContentSize();
    dm->setSimplePopup(m_pUiLayer, Vec2(u.width / 2, u.height / 2), 200, 40,
                       dm->getTextData(lock ? "TEXT_POP_PVP_10" : "TEXT_POP_PVP_11"), 2.0f, 8, 0);
}

// --- Potions

void C_ARENA_SCENE::setBtn() {
    const float W = m_pUiLayer->getContentSize().width, H = m_pUiLayer->getContentSize().height;
    const float oy = Director::getInstance()->getVisibleOrigin().y;
    C_POTION_BAR::Layout layout;
    // Both layouts capture the sizes by value, so the bar can call them after setBtn has returned.
    // With W = 320 the cells stand at x = 48, 93, 138 and so on, their lower edge on the visible
    // origin.
    layout.base = [W, oy](int k, const Size& s) { return Vec2(W / 2 - 112 + 45.0f * static_cast<float>(k), oy + s.height / 2); };
    layout.buffIcon = [W, H](int j) { return Vec2(W / 2 - 120 + 20.0f * static_cast<float>(j), H - 65); };
    m_potions.build(m_pUiLayer, layout, [this](int k) {
        const Size w = Director::getInstance()->getWinSize();
        // The hero is looked up at the moment of the tap; a pointer captured at set-up could
        // outlive the unit.
        m_potions.drinkByHand(k, m_hero.get(), this, Vec2(w.width / 2, 25));
    }, m_hero.get());
}

void C_ARENA_SCENE::autoPotion(float) {
    // A false result ends the schedule, so an exhausted stock is not polled further. The timer
    // comes back when onAutoButton next passes from 0 to 1.
    if (!m_potions.autoUse(m_hero.get(), true, [this] { setStat(); })) unschedule(&C_ARENA_SCENE::autoPotion);
}

void C_ARENA_SCENE::autoPvpPotion(float) {
    bool any = false;
    for (int n : m_opponentCount) any = any || n >= 1;
    if (!any) {
        // Once each of the six counts is below 1 there is nothing left to drink, so the timer
        // removes itself.
        unschedule(&C_ARENA_SCENE::autoPvpPotion);
        return;
    }
    // Drunk whatever the opponent's life, like the player's stock: a swept opponent drinks nothing.
    C_UNIT* o = m_opponent.get();
    if (!o) return;
    auto use = [&](int k) {
        --m_opponentCount[static_cast<size_t>(k)];
        o->setPotion(k);
    };
    // Potion 0 is weighed against life and 1 against mana, each with its own threshold. The tests
    // are independent, so one tick can use both.
    if (m_opponentCount[0] >= 1 && C_POTION_BAR::below(o->getHp(), o->getMaxHp(), m_opponentEffect[0])) use(0);
    if (m_opponentCount[1] >= 1 && C_POTION_BAR::below(o->getMp(), o->getMaxMp(), m_opponentEffect[1])) use(1);
    // Ordered like potions 2 to 5, hence the index k - 2: k = 4 looks at isSpeedUp. A potion whose
    // boost is still running is kept for later, and several different ones may be drunk in the
    // same tick.
    const bool running[4] = {o->isAccUp(), o->isCrtUp(), o->isSpeedUp(), o->isPowerUp()};
    for (int k = 2; k < 6; ++k)
        if (m_opponentCount[static_cast<size_t>(k)] >= 1 && !running[k - 2]) use(k);
}
