// The automatic fights' ends: the clear and defeat banners, the saves, the result popup, the
// teardown and the sale of the fight's drops.
#include "battle/effects/C_BULLETMGR.h"
#include "battle/effects/C_MON_SKILLMGR.h"
#include "battle/units/C_BATTLE_CLOCK.h"
#include "battle/units/C_SKILLMGR.h"
#include "battle/units/C_UNITMGR.h"
#include "core/C_JSON_MGR.h"
#include "core/C_SOUND_MGR.h"
#include "core/C_TEXT_FORMAT.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/ui/Button.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "items/C_ITEM_MGR.h"
#include "scenes/battle/C_AUTO_BATTLE_SCENE.h"
#include "scenes/battle/C_AUTO_SELL.h"
#include "scenes/battle/C_FIGHT_END.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/PopupBattle.h"

using namespace eng;

void C_AUTO_BATTLE_SCENE::storeAndReread() { C_FIGHT_END::storeAndReread(); }

void C_AUTO_BATTLE_SCENE::banner(const char* frame) { C_FIGHT_END::banner(m_pUiLayer, frame); }

void C_AUTO_BATTLE_SCENE::setClearPop() {
    // The handle is weak and reads empty once the registry has freed the hero, so the idle pose is
    // set only while the hero still exists.
    if (m_pHero) m_pHero->setIdle();
    m_pBgLayer->stopAllActions();
    m_pBgLayer2->stopAllActions();
    storeAndReread();
    C_BATTLE_CLOCK::setNormalSpeed(1.0f);
    C_BATTLE_CLOCK::restoreNormalSpeed();
    C_UNITMGR::init()->setHeroCopyAllDie();
    C_UNITMGR::init()->setMonCopyAllDie();
    C_SOUND_MGR::getInstance()->playEffect("sounds/InfinityStageClear.mp3", false, 1.0f);
    banner("victory.png");
    // The wait is an action on the scene itself, so a `stopAllActions` on the scene within these
    // 2.5 s drops it and the result popup does not open.
    runAction(Sequence::create(DelayTime::create(2.5f), CallFunc::create([this] { setClearPop1(); })));
}

// Unlike the clear, this leaves the ground's actions and the registry's hero and monster copies
// alone; it saves, resets the speed and shows its banner, then waits 1 s.
void C_AUTO_BATTLE_SCENE::setFailedPop() {
    storeAndReread();
    C_BATTLE_CLOCK::setNormalSpeed(1.0f);
    C_BATTLE_CLOCK::restoreNormalSpeed();
    C_SOUND_MGR::getInstance()->playEffect("sounds/InfinityStageFailed.mp3", false, 1.0f);
    banner("defeat.png");
    runAction(Sequence::create(DelayTime::create(1.0f), CallFunc::create([this] { setFailedPop2(); })));
}

void C_AUTO_BATTLE_SCENE::setClearPop1() { showResult(true); }
void C_AUTO_BATTLE_SCENE::setFailedPop2() { showResult(false); }

PopupBattle* C_AUTO_BATTLE_SCENE::openResultBox() {
    // The schedules, the cool-down sweeps and the scene's own actions are three separate things,
    // and each has to be stopped by its own call. Stopping the actions also drops a result still
    // waiting on its delay.
    Director::getInstance()->getScheduler()->pauseTarget(this);
    pauseSweeps(true);
    stopAllActions();
    // The cast gives null both when no popup was made and when it is of another type, so one test
    // below covers both.
    auto* box = dynamic_cast<PopupBattle*>(
        C_POPUP_MGR::init()->createPopup(C_POPUP_MGR::POPUP_BATTLE, nullptr, Sprite::create("popup_small_b.png")));
    if (!box) return nullptr;
    box->setName("result_popup");
    box->setCallBackFunc2([this](Ref* sender, int) { popCallback_Ok(sender); });
    return box;
}

// Both outcomes share this popup and differ only in title and message: texts 50 and 51 after a
// clear, 43 and 44 after a defeat.
void C_AUTO_BATTLE_SCENE::showResult(bool cleared) {
    PopupBattle* box = openResultBox();
    if (!box) return;
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    const char* keys = row().textKeys;
    // `textKeys` must hold exactly one integer placeholder: a pattern ending in `_%d` gives a key
    // ending in `_48` for the home button.
    auto key = [keys](int n) { return eng::stringFormat(keys, n); };
    const bool practice = isPractice();
    if (ui::Button* home = box->addButton("button_short_enhance.png", "", "", ui::TextureResType::PLIST,
                                          Vec2(practice ? 0 : -30, -58), dm->getTextData(key(48)), kHomeTag))
        home->setName("home_button");
    if (!practice) {
        ui::Button* bonus = box->addButton("button_short_on_blue.png", "", "", ui::TextureResType::PLIST, Vec2(30, -58),
                                           dm->getTextData(key(59)), kBonusTag);
        if (bonus) {
            bonus->setName("bonus_button");
            Label* caption = Label::createWithTTF(dm->getTextData(key(60)), dm->getFontList(), dm->getFontSize()[1]);
            caption->setScaleX(dm->getFontScaleX()[1]);
            caption->enableOutline(Color4B::BLACK, 1);
            const Size bs = bonus->getContentSize();
            // The position counts from the button's lower left corner, so this second caption sits
            // 10 above the button's middle.
            caption->setPosition(bs.width / 2, bs.height / 2 + 10);
            bonus->addChild(caption);
        }
    }
    C_FIGHT_END::titleAndMessage(box, dm->getTextData(key(cleared ? 50 : 43)), dm->getTextData(key(cleared ? 51 : 44)));
    if (!practice) C_FIGHT_END::thirdLine(box, C_TEXT_FORMAT::format(dm->getTextData(key(52)), {entriesLeft()}));
    box->showPopup(this);
    // The handle is set before `resultShown` runs, so an override can already reach the popup
    // through `getResultPopup`.
    m_pResultPopup = box;
    resultShown();
}

void C_AUTO_BATTLE_SCENE::gameOver(Ref*) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    dm->setUILayer(nullptr);
    // The braced list deduces a single pointer type, so each entry must be a `void(float)` member
    // of this class.
    for (auto fn : {&C_AUTO_BATTLE_SCENE::updateText, &C_AUTO_BATTLE_SCENE::update1,
                    &C_AUTO_BATTLE_SCENE::deleteDeadUnit, &C_AUTO_BATTLE_SCENE::setWaveBoss,
                    &C_AUTO_BATTLE_SCENE::checkFailed, &C_AUTO_BATTLE_SCENE::checkClear,
                    &C_AUTO_BATTLE_SCENE::autoPotion, &C_AUTO_BATTLE_SCENE::autoSkill,
                    &C_AUTO_BATTLE_SCENE::pausePopupCheck, &C_AUTO_BATTLE_SCENE::driveHero,
                    &C_AUTO_BATTLE_SCENE::update2, &C_AUTO_BATTLE_SCENE::setWave1})
        unschedule(fn);
    // A slot without a button is null and is skipped.
    for (C_Button* b : m_pSkillButton)
        if (b) b->setTouchEnabled(false);
    m_potions.setTouch(false);
    C_SKILLMGR::init()->deleteAll();
    C_MON_SKILLMGR::init()->deleteAll();
    C_BULLETMGR::init()->deleteAll();
    C_UNITMGR::init()->deleteAll();
    // From here on the getters return null and `heroDying` answers true.
    m_pHero = m_pBoss = nullptr;
    for (C_UNIT_HANDLE& p : m_pPets) p.reset();
    // The drops are sold or kept before the file is written, so they are in it (the endless
    // stage's callers sell them first).
    const bool endless = isEndless();
    if (!endless) autoSell();
    dm->savePlayTime();
    dm->saveExp(dm->getCharacterType(), true);
    // The endless stage has no swing gauge, so its fights leave the stored value alone.
    if (!endless) dm->setSwingGagePoint(1);
    // The store outlives the scene, so it must not keep pointers to sprites that go away with it.
    dm->setGoldSprite(nullptr);
    dm->setDiaSprite(nullptr);
    dm->setEnhanceRollSprite(nullptr);
    dm->setSoulStoneSprite(nullptr);
    C_POPUP_MGR* popups = C_POPUP_MGR::init();
    if (Custom_Pop* burnIn = m_pBurnInPopup.get()) popups->deletePopup(burnIn);
    m_pBurnInPopup.reset();
    // At most two popups close, the top one being looked up afresh on each pass. `forgetPopup`
    // comes first because it needs the pointer while the popup still exists.
    for (int i = 0; i < 2; ++i)
        if (Custom_Pop* top = popups->getLastPopup()) {
            forgetPopup(top);
            popups->deletePopup(top);
        }
}

void C_AUTO_BATTLE_SCENE::autoSell() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    C_ITEM_MGR* items = C_ITEM_MGR::init();
    // A price of 0 shows no message, but the steps after this block run either way.
    if (const double price = C_AUTO_SELL::sell(); price > 0) {
        const Size w = Director::getInstance()->getWinSize();
        dm->setSimplePopup(this, Vec2(w.width / 2, w.height / 2), 200, 40,
                           C_TEXT_FORMAT::format(dm->getTextData("TEXT_MAIN_181"), {price}), 1.5f, 8, 0);
    }
    // Saving has to come before the removal, or the drops that were kept would be gone before they
    // are written.
    items->saveInGameDataAll();
    items->removeInGameDataAll();
}
