// The older draws' result popups: building, the intro and the box, the grid and the flight of
// the results, the last result's detail and the way out.
#include "screens/craft/PopupGachaAniBase.h"

#include <climits>

#include "core/C_JSON_MGR.h"
#include "core/C_SOUND_MGR.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Director.h"
#include "engine/visuals/Sprite.h"
#include "items/C_INVENTORY_MGR.h"
#include "items/C_ITEM_MGR.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "screens/equipment/C_Inventory_Slot.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_SCREEN_PARTS.h"

namespace {

constexpr int kTopZ = INT_MAX;
C_DATA_MANAGER* sdm() { return C_DATA_MANAGER::init(); }

// Null when no node could be made; callers test for it, so the show runs on without that effect.
eng::SkeletonNode* skeleton(const std::string& base, float scale) {
    eng::SkeletonNode* s = eng::SkeletonNode::createWithFiles(base + ".json", base + ".atlas", 1.0f);
    if (!s) return nullptr;
    s->setTimeScale(1);
    s->setScale(scale);
    return s;
}

eng::FiniteTimeAction* call(std::function<void()> fn) { return eng::CallFunc::create(std::move(fn)); }

}  // namespace

// setGacha has to run before setGachaIntro: the grid, the flight delays and the close button's
// place all follow from the number of results. A member that saves in setGacha also has its draw
// stored before the show starts.
bool PopupGachaAniBase::onInit() {
    C_DATA_MANAGER* dm = sdm();
    C_INVENTORY_MGR::init();
    C_ITEM_MGR::init();
    dm->setBackKeyLock(true);
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    m_fW = win.width;
    m_fH = win.height;
    addChild(eng::LayerColor::create(eng::Color4B(0, 0, 0, 50), m_fW, m_fH), INT_MIN);
    setName("pop_gacha_ani");
    m_pPanel = C_SCREEN_PARTS::addSprite(this, "popup_bg.png", {m_fW / 2, m_fH / 2 + 24});
    if (m_pPanel) {
        m_pPanel->setVisible(false);
        const eng::Size p = m_pPanel->getContentSize();
        C_SCREEN_PARTS::addLabel(m_pPanel, dm->getTextData("TEXT_POP_GACHA_ANI_1"), 3, {p.width / 2, p.height - 22},
                                 eng::Color3B(166, 161, 139));
    }
    setGacha();
    setGachaIntro();
    return true;
}

void PopupGachaAniBase::addResult(C_Inventory_Slot* cell) {
    // A null is stored too, so one index serves the roll, its cell and its grid place. Whoever
    // reads m_results has to test for null.
    m_results.push_back(cell);
    if (!cell) return;
    cell->setVisible(false);
    addChild(cell, kTopZ);
}

void PopupGachaAniBase::saveResults(bool postAutoSave) {
    if (C_JSON_MGR* j = C_JSON_MGR::getInstance()) {
        j->saveAndKeep();
    }
    if (postAutoSave)
        if (C_SERVER_DATA_MANAGER* server = C_SERVER_DATA_MANAGER::getInstance()) server->onHttpPostUserDataAutoSave();
}

void PopupGachaAniBase::setGachaIntro() {
    const eng::Vec2 centre(m_fW / 2, m_fH / 2);
    m_pIntro = C_SCREEN_PARTS::addSprite(this, introFrame(), {centre.x, centre.y - introDrop()}, kTopZ);
    if (m_pIntro) {
        m_pIntro->setName("gacha_intro");
        m_pIntro->setScale(3);
        m_pIntro->setOpacity(0);
        m_pIntro->runAction(eng::Sequence::create(
            eng::FadeIn::create(0.3f), call([this] { setGachaEffect(); }), call([this] { setGachaEffect1(); }),
            eng::DelayTime::create(0.5f),
            eng::Spawn::create(eng::EaseIn::create(eng::ScaleTo::create(0.5f, 3.5f), 3), eng::FadeOut::create(0.3f))));
    }
    m_pEffect = skeleton("ui/spine/gacha_effect/effect_01", 0.3f);
    if (m_pEffect) {
        m_pEffect->setName("gacha_flash");
        m_pEffect->setPosition(centre);
        m_pEffect->setAnimation(0, "idle", false);
        addChild(m_pEffect, kTopZ);
    }
    const int type = sdm()->getGachaType();
    // The timer runs on the popup, so the box comes even without the intro picture. Its 1.4 s
    // outlast the picture's 1.3 s: 0.3 fade in, 0.5 hold, 0.5 growth with the fade out inside it.
    runAction(eng::Sequence::create(eng::DelayTime::create(1.4f), call([this, type] { setGachaAni(type); })));
}

// An empty colour has to stay empty, since "open_" alone would pass the caller's test and be
// played. The colour "red" gives "open_red".
std::string PopupGachaAniBase::boxOpenName(int type) const {
    const std::string c = boxColour(type);
    return c.empty() ? "" : "open_" + c;
}

std::string PopupGachaAniBase::boxIdleName(int type) const {
    const std::string c = boxColour(type);
    return c.empty() ? "" : "idle_" + c;
}

void PopupGachaAniBase::setGachaAni(int type) {
    if (C_SOUND_MGR* sound = C_SOUND_MGR::getInstance()) sound->playEffect("sounds/gacha.mp3", false, 1.0f, nullptr);
    m_pBox = skeleton("ui/spine/gacha/box", 0.3f);
    if (m_pBox) {
        m_pBox->setName("gacha_box");
        m_pBox->setPosition(m_fW / 2, m_fH / 2);
        const std::string open = boxOpenName(type);
        if (!open.empty()) m_pBox->setAnimation(0, open, false);
        addChild(m_pBox);
    }
    // Counted from the box's start, the flash begins at 1.7 s, the grid is built at 1.8 s and the
    // idle loop starts at 2.0 s. The flash needs 0.1 s to reach full white, so the grid appears at
    // its peak.
    runAction(eng::Sequence::create(eng::DelayTime::create(1.7f), call([this] { setBgEffect(); }),
                                    eng::DelayTime::create(0.1f), call([this] { setGachaInventory(); }),
                                    eng::DelayTime::create(0.2f), call([this, type] { setGachaAni_Idle(type); })));
}

void PopupGachaAniBase::setGachaAni_Idle(int type) {
    const std::string idle = boxIdleName(type);
    if (m_pBox && !idle.empty()) m_pBox->setAnimation(0, idle, true);
}

void PopupGachaAniBase::setBgEffect() {
    auto* flash = eng::LayerColor::create(eng::Color4B(255, 255, 255, 255), m_fW, m_fH);
    flash->setOpacity(0);
    addChild(flash, kTopZ);
    // Without RemoveSelf the faded layer would stay on the popup as an invisible full-window
    // child.
    flash->runAction(eng::Sequence::create(eng::EaseOut::create(eng::FadeIn::create(0.1f), 5), eng::FadeOut::create(0.1f),
                                           eng::RemoveSelf::create()));
}

// The two-row grid gives even a single result ten places, and 11 or more results twenty. In the
// other grid 5, 10 and 15 results fill their rows exactly, and any other count above 5 gets four
// rows.
int PopupGachaAniBase::rowCount() const {
    const int n = getResultCount();
    if (twoRowGrid()) return n <= 10 ? 2 : 4;
    return n <= 5 ? 1 : n == 10 ? 2 : n == 15 ? 3 : 4;
}

// Rows run down from the centre: in the two-row grid ten results sit at -70 and -116, twenty at
// -40, -82, -124 and -166. closeDrop has to stay below the last row when these change.
float PopupGachaAniBase::rowY(int r) const {
    const int n = getResultCount();
    if (twoRowGrid()) return n <= 10 ? -70.0f - 46.0f * static_cast<float>(r) : -40.0f - 42.0f * static_cast<float>(r);
    return n <= 5 ? -70.0f : -40.0f - 42.0f * static_cast<float>(r);
}

// Place 7 is column 2 of row 1: x is the centre - 90 + 92 and, for ten results in the two-row
// grid, y is the centre - 116.
eng::Vec2 PopupGachaAniBase::placeOf(int i) const {
    return {m_fW / 2 - 90 + 46.0f * static_cast<float>(i % 5), m_fH / 2 + rowY(i / 5)};
}

float PopupGachaAniBase::closeDrop() const {
    const int n = getResultCount();
    if (twoRowGrid()) return n > 10 ? 200.0f : 170.0f;
    return n <= 5 ? 150.0f : n == 10 ? 170.0f : n == 15 ? 190.0f : 210.0f;
}

void PopupGachaAniBase::setGachaInventory() {
    const int n = getResultCount();
    for (int p = 0; p < rowCount() * 5; ++p) {
        eng::Sprite* bg = C_SCREEN_PARTS::addSprite(this, "item_bg.png", placeOf(p), 1);
        if (!bg) continue;
        bg->setScale(1.1f);
        const eng::Size s = bg->getContentSize();
        C_SCREEN_PARTS::addSprite(bg, "item_line_ee.png", {s.width / 2, s.height / 2});
        m_places.push_back(bg);
    }
    for (int i = 0; i < n; ++i) {
        C_Inventory_Slot* cell = m_results[static_cast<size_t>(i)];
        // A refused result has no flight, but later waits still count its index, so its turn
        // passes as a 0.3 s pause.
        if (!cell) continue;
        if (cellsOpenItemDetail()) cell->setPopupType(2);
        cell->setPosition(m_fW / 2, m_fH / 2 + 75);
        cell->setScale(0);
        cell->setOpacity(0);
        // A flight takes 0.3 s, so each cell leaves as the one before lands; the last is held 0.5
        // s longer. Of five results it starts at 1.2 + 0.5 = 1.7 s and lands at 2.0 s.
        const float wait = 0.3f * static_cast<float>(i) + (i + 1 == n ? 0.5f : 0.0f);
        cell->runAction(eng::Sequence::create(
            eng::DelayTime::create(wait), call([this, i] { setSlotVisible(i); }),
            eng::Spawn::create(eng::EaseIn::create(eng::MoveTo::create(0.3f, placeOf(i)), 5), eng::ScaleTo::create(0.3f, 1),
                               eng::FadeIn::create(0.3f)),
            call([this, i] { setSlotEffect(i); })));
    }
    // Matches the last landing: 0.5 + 0.3 * 5 = 2.0 s for five results. Because it runs on the
    // popup, the button also comes when there are no results or the last was refused, where no
    // detail opens to unlock the back key.
    runAction(eng::Sequence::create(eng::DelayTime::create(0.5f + 0.3f * static_cast<float>(n)),
                                    call([this] { setCloseBtn(); })));
}

void PopupGachaAniBase::setSlotVisible(int i) {
    if (i >= 0 && i < getResultCount() && getResult(i)) getResult(i)->setVisible(true);
}

void PopupGachaAniBase::setSlotEffect(int i) {
    if (i < 0 || i >= getResultCount() || !getResult(i)) return;
    getResult(i)->setEquipEffect(0);
    if (i + 1 == getResultCount())
        runAction(eng::Sequence::create(eng::DelayTime::create(0.2f), call([this, i] { setDescriptionPop(i); })));
}

void PopupGachaAniBase::selectForDetail(C_Inventory_Slot* cell) {
    if (C_ITEM_MGR* im = C_ITEM_MGR::getInstance()) im->setSelectItemNum(cell->getItemUniqueNum());
}

void PopupGachaAniBase::setDescriptionPop(int i) {
    if (i < 0 || i >= getResultCount() || !getResult(i)) return;
    // The selection comes first, so the manager already holds this result's number when the detail
    // opens.
    selectForDetail(getResult(i));
    getResult(i)->setDescriptionPopup();
    sdm()->setBackKeyLock(false);
}

void PopupGachaAniBase::setCloseBtn() {
    if (m_pClose) return;
    m_pClose = C_SCREEN_PARTS::addButton(this, "06_inventory_popup_square_01.png", {m_fW / 2, m_fH / 2 - closeDrop()},
                                         [this] { closeDraw(); }, -1, kTopZ);
    if (!m_pClose) return;
    m_pClose->setName("gacha_ani_close");
    C_SCREEN_PARTS::addCaption(m_pClose, sdm()->getTextData("TEXT_POP_GACHA_ANI_2"), 3);
}

void PopupGachaAniBase::clearResults() {
    if (C_INVENTORY_MGR* inv = C_INVENTORY_MGR::getInstance()) {
        inv->removeGachaAll();
        inv->removeStoneGachaAll();
    }
}

// The lists are emptied while the popup still exists, and nothing after deletePopup touches a
// member, so this holds even if that call frees the object. The unlock covers a close before the
// detail has opened.
void PopupGachaAniBase::closeDraw() {
    clearResults();
    C_DATA_MANAGER* dm = sdm();
    if (C_POPUP_MGR* mgr = C_POPUP_MGR::getInstance()) mgr->deletePopup(this);
    dm->setBackKeyLock(false);
}

void PopupGachaAniBase::onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type) {
    // Presses, moves and cancelled touches are dropped, so a tap reports its tag once, on release.
    if (type == eng::ui::TouchEventType::ENDED) reportTagOf(sender);
}
