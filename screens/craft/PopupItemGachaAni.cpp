// The draw result's show: boxes, intro, the boxes laid out, opening them and the way out. The
// draws themselves are in PopupItemGachaAni_Rolls.cpp.
#include "screens/craft/PopupItemGachaAni.h"

#include <climits>

#include "core/C_SOUND_MGR.h"
#include "core/C_SPINE_MGR.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/visuals/Label.h"
#include "items/C_INVENTORY_MGR.h"
#include "items/C_ITEM_MGR.h"
#include "screens/equipment/C_Inventory_Slot.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_SCREEN_PARTS.h"

namespace {

constexpr int kTopZ = INT_MAX;
C_DATA_MANAGER* sdm() { return C_DATA_MANAGER::init(); }

eng::SkeletonNode* gachaSkeleton(int id, float scale) {
    C_SPINE_MGR* spine = C_SPINE_MGR::init();
    eng::SkeletonNode* s = eng::SkeletonNode::createWithData(spine->getSkeletonData_Gacha(id));
    s->setTimeScale(1);
    s->setScale(scale);
    return s;
}

// Touch is set only when the node is a C_Button, so buttons and their labels can share this
// helper. Visibility is left alone: a hidden button stays hidden at opacity 255. Null is ignored.
void showAt(eng::Node* n, uint8_t opacity, bool touch) {
    if (!n) return;
    n->setOpacity(opacity);
    if (auto* b = dynamic_cast<C_Button*>(n)) b->setTouchEnabled(touch);
}

}  // namespace

PopupItemGachaAni* PopupItemGachaAni::create() {
    auto* p = new PopupItemGachaAni();
    if (!p->init()) {
        delete p;
        return nullptr;
    }
    p->autorelease();
    return p;
}

// A lone box stands in the window's centre; ten stand in two rows of five. Box 7 gives r = 1 and c
// = 2, so with steps of 80 and 50 it lands at centre - 160 + 160 across and centre + 50 - 100 up,
// the middle of the lower row. onInit must set the count, window size and steps first.
eng::Vec2 PopupItemGachaAni::slotPosition(int k) const {
    if (m_nCount != kMaxSlots) return {m_fW / 2, m_fH / 2};
    const int r = k / 5, c = k % 5;
    return {m_fW / 2 - 2.0f * m_nColumnStep + static_cast<float>(c * m_nColumnStep),
            m_fH / 2 + m_nRowStep - static_cast<float>(r * 2 * m_nRowStep)};
}

std::string PopupItemGachaAni::sceneName(int kind, bool gold) {
    static const char* const kScene[5] = {"sword", "armor", "acc", "card", "rune"};
    if (kind < 1 || kind > 5) return "";
    return std::string(gold ? "unique" : "normal") + "_gacha_scene_" + kScene[kind - 1];
}

std::string PopupItemGachaAni::openingName(int grade, bool gold) {
    // Grade 1 opens with the "Epic" animation and grade 2 with the "Rare" one.
    static const char* const kOpen[5] = {"Normal", "Epic", "Rare", "Unique", "Legendary"};
    if (grade < 0 || grade > 4) return "";
    return std::string(gold ? "Gold_" : "Silver_") + kOpen[grade] + "_Open";
}

bool PopupItemGachaAni::onInit() {
    C_DATA_MANAGER* dm = sdm();
    C_INVENTORY_MGR::init();
    C_ITEM_MGR::init();
    dm->setBackKeyLock(true);
    C_SPINE_MGR::init()->loadSpineDataByGacha();

    m_nColumnStep = 80;
    m_nRowStep = 50;
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    addChild(eng::LayerColor::create(eng::Color4B(0, 0, 0, 200), win.width, win.height), INT_MIN);
    setName("pop_gacha_ani");
    m_bGold = false;
    m_fW = win.width;
    m_fH = win.height;

    // The boxes exist before the draws, which hang their results on them.
    const int n = dm->getGachaValueType();
    // Any count other than 1 or 10 becomes 0, so the loops over boxes do nothing and no index
    // passes the end of m_slots.
    m_nCount = n == 1 || n == kMaxSlots ? n : 0;
    for (int k = 0; k < m_nCount; ++k) {
        Slot& s = m_slots[k];
        for (eng::SkeletonNode** box : {&s.resultBox, &s.closedBox}) {
            *box = gachaSkeleton(1, 0.18f);
            (*box)->setPosition(slotPosition(k));
            (*box)->setAnimation(0, "Silver_Epic_Open", true);
            (*box)->setVisible(false);
            addChild(*box, kTopZ);
        }
    }
    // The draws come before the intro because they raise m_bGold, and setGachaIntro picks the
    // normal or unique scene from it. The other way round, the intro would always be the normal
    // one.
    setGacha();
    setGachaIntro();
    // One opening counts once, however many boxes it holds.
    if (dm->getQuest_Daily_Value(4) <= 2) dm->setQuest_Daily_Value(4, 1);
    return true;
}

void PopupItemGachaAni::setGachaIntro() {
    const int kind = sdm()->getGachaType();
    const eng::Vec2 centre(m_fW / 2, m_fH / 2);
    m_pIntro = gachaSkeleton(3, 0.5f);
    m_pIntro->setName("gacha_intro_scene");
    m_pIntro->setPosition(centre);
    m_pIntro->setAnimation(0, sceneName(kind, m_bGold), false);
    addChild(m_pIntro, kTopZ - 2);
    m_pBack = gachaSkeleton(3, 0.5f);
    m_pBack->setName("gacha_back_scene");
    m_pBack->setPosition(centre);
    m_pBack->setVisible(false);
    addChild(m_pBack, kTopZ - 3);
    const int count = m_nCount;
    runAction(eng::Sequence::create(eng::DelayTime::create(0.6f), eng::CallFunc::create([this, count] { setGachaAni(count); })));
    if (C_SOUND_MGR* sound = C_SOUND_MGR::getInstance()) sound->playEffect("sounds/gacha.mp3", false, 1.0f, nullptr);
}

// Runs 0.6 s into the intro and waits another 2.4 s, so without a skip the boxes come at about 3
// s.
void PopupItemGachaAni::setGachaAni(int count) {
    m_pSkip = C_Button::create("images/white-128x128.png", "", "", eng::ui::TextureResType::LOCAL);
    if (m_pSkip) {
        m_pSkip->setName("gacha_skip");
        m_pSkip->setPosition(m_fW / 2, m_fH / 2);
        m_pSkip->setScale(10);
        m_pSkip->setOpacity(0);
        C_SCREEN_PARTS::onEnded(m_pSkip, [this] { skip(); });
        addChild(m_pSkip, 0);
    }
    runAction(eng::Sequence::create(eng::DelayTime::create(2.4f), eng::CallFunc::create([this] { setGachaInventory(); }),
                                    eng::CallFunc::create([this, count] { setGachaAni_Idle(count); })));
}

// Takes the same two steps as the timed path, only sooner. The stop has to come before
// setGachaInventory, which starts a new sequence on this popup for the bottom buttons; stopped
// afterwards, those buttons would not appear and the boxes would stay untouchable.
void PopupItemGachaAni::skip() {
    if (m_pIntro) m_pIntro->setVisible(false);
    stopAllActions();  // the pending boxes would come a second time
    setGachaInventory();
    setGachaAni_Idle(m_nCount);
}

void PopupItemGachaAni::setGachaInventory() {
    if (m_pSkip) m_pSkip->setTouchEnabled(false);
    for (int k = 0; k < m_nCount; ++k) {
        Slot& s = m_slots[k];
        s.closedBox->setAnimation(0, s.closedName, true);
        s.closedBox->setVisible(true);
        s.boxButton = C_Button::create("10_gacha_back_silver.png", "", "", eng::ui::TextureResType::PLIST);
        if (s.boxButton) {
            s.boxButton->setName("gacha_box_button_" + std::to_string(k));
            s.boxButton->setTag(k);
            s.boxButton->setScale(1);
            s.boxButton->setPosition(slotPosition(k));
            // Transparent rather than hidden, because isVisible() on this button is the mark of an
            // unopened box: openSlot clears it, and setAllOpen and update1 read it.
            s.boxButton->setOpacity(0);
            C_SCREEN_PARTS::onEnded(s.boxButton, [this, k] { openSlot(k); });
            addChild(s.boxButton, kTopZ);
        }
        s.burst = gachaSkeleton(2, 0.3f);
        s.burst->setPosition(slotPosition(k));
        addChild(s.burst, kTopZ);
        // A lone box plays its burst at once and does not fade in. With ten, each burst waits
        // hidden until setGachaEffect starts it along with the box's fade.
        if (m_nCount == 1) {
            s.burst->setAnimation(0, "gacha_ef", false);
        } else {
            s.burst->setVisible(false);
            // The boxes come one after another, 0.2 s apart.
            const float wait = 0.2f * static_cast<float>(k);
            // The result box fades in too while still hidden, so it is already opaque when
            // openSlot shows it. Box 9 starts at 1.8 s and is done at 2.1 s, before setAllOpenBtn
            // allows touches at 2.25 s.
            for (eng::SkeletonNode* box : {s.closedBox, s.resultBox}) {
                box->setOpacity(0);
                box->runAction(eng::Sequence::create(eng::DelayTime::create(wait), eng::FadeIn::create(0.3f)));
            }
            s.closedBox->runAction(
                eng::Sequence::create(eng::DelayTime::create(wait), eng::CallFunc::create([this, k] { setGachaEffect(k); })));
        }
    }
    // Started only after the buttons exist; with none in place update1 would take the boxes for
    // opened and add the close button. With no boxes at all that happens on its first tick.
    schedule(&PopupItemGachaAni::update1, 0.1f);
    runAction(eng::Sequence::create(eng::DelayTime::create(0.2f * static_cast<float>(m_nCount)),
                                    eng::CallFunc::create([this] { setGetAllBtn(); }), eng::DelayTime::create(0.25f),
                                    eng::CallFunc::create([this] { setAllOpenBtn(); })));
    for (int k = 0; k < m_nCount; ++k)
        if (m_slots[k].boxButton) m_slots[k].boxButton->setTouchEnabled(false);
}

// With ten boxes this runs twice for each, as it fades in and again from openSlot. A lone box
// reaches it only on opening.
void PopupItemGachaAni::setGachaEffect(int k) {
    Slot& s = m_slots[k];
    if (!s.burst) return;
    s.burst->setVisible(true);
    s.burst->setAnimation(0, "gacha_ef", false);
}

// The count is ignored; the look follows m_bGold, so one gold result among ten turns the whole
// back scene to the unique one.
void PopupItemGachaAni::setGachaAni_Idle(int) {
    if (!m_pBack) return;
    m_pBack->setVisible(true);
    m_pBack->setAnimation(0, m_bGold ? "unique_back" : "normal_back", true);
}

void PopupItemGachaAni::dimmedButton(C_Button*& button, eng::Label*& label, const char* frame, const char* key) {
    C_DATA_MANAGER* dm = sdm();
    button = C_Button::create(frame, "", "", eng::ui::TextureResType::PLIST);
    if (!button) return;
    button->setScale(1);
    button->setPosition(m_fW / 2, m_fH / 2 - 115);
    button->setOpacity(100);
    button->setTouchEnabled(false);
    addChild(button, kTopZ);
    const eng::Size s = button->getContentSize();
    label = C_SCREEN_PARTS::addLabel(button, dm->getTextData(key), 3, {s.width / 2, s.height / 2});
    label->setOpacity(100);
}

// Both buttons are built at the same place, so they take turns: open-all shows first, and confirm
// once setAllOpen has swapped them.
void PopupItemGachaAni::setGetAllBtn() {
    dimmedButton(m_pOpenAll, m_pOpenAllLabel, "06_inventory_btn_sell.png", "TEXT_GACHA_GET_ALL");
    if (m_pOpenAll) {
        m_pOpenAll->setName("gacha_open_all");
        C_SCREEN_PARTS::onEnded(m_pOpenAll, [this] { setAllOpen(); });
    }
    dimmedButton(m_pConfirm, m_pConfirmLabel, "06_inventory_btn_upgrade.png", "TEXT_POPUP_CONFIRM");
    if (m_pConfirm) {
        m_pConfirm->setName("gacha_confirm");
        m_pConfirm->setVisible(false);
        C_SCREEN_PARTS::onEnded(m_pConfirm, [this] { closeDraw(); });
    }
}

void PopupItemGachaAni::setAllOpenBtn() {
    showAt(m_pOpenAllLabel, 255, false);
    showAt(m_pOpenAll, 255, true);
    for (int k = 0; k < m_nCount; ++k)
        if (m_slots[k].boxButton) m_slots[k].boxButton->setTouchEnabled(true);
}

// Reached from a box's touch and from setAllOpen. Hiding the button both keeps the box from being
// opened again and tells update1 that it is done.
void PopupItemGachaAni::openSlot(int k) {
    if (k < 0 || k >= m_nCount) return;
    Slot& s = m_slots[k];
    s.closedBox->setVisible(false);
    s.resultBox->setAnimation(0, s.openName, true);
    s.resultBox->setVisible(true);
    if (s.boxButton) {
        s.boxButton->setVisible(false);
        s.boxButton->setTouchEnabled(false);
    }
    setGachaEffect(k);
}

void PopupItemGachaAni::setAllOpen() {
    for (int k = 0; k < m_nCount; ++k)
        if (m_slots[k].boxButton && m_slots[k].boxButton->isVisible()) openSlot(k);
    if (m_pOpenAll) {
        m_pOpenAll->setVisible(false);
        m_pOpenAll->setTouchEnabled(false);
    }
    showAt(m_pConfirmLabel, 255, false);
    showAt(m_pConfirm, 255, true);
    if (m_pConfirm) m_pConfirm->setVisible(true);
}

// Polls for a button that is still visible, so it serves opening one by one and all at once alike.
// It unschedules itself first, otherwise each later tick would add another close button.
void PopupItemGachaAni::update1(float) {
    for (int k = 0; k < m_nCount; ++k)
        if (m_slots[k].boxButton && m_slots[k].boxButton->isVisible()) return;
    unschedule(&PopupItemGachaAni::update1);
    setCloseBtn();
}

void PopupItemGachaAni::setCloseBtn() {
    m_pClose = C_SCREEN_PARTS::addButton(this, "12_map_exit.png", {m_fW - 20, m_fH - 15}, [this] { closeDraw(); }, -1, kTopZ);
    if (m_pClose) m_pClose->setName("gacha_close");
    // The confirm button takes touches now, though it stays hidden unless open-all showed it.
    showAt(m_pConfirmLabel, 255, false);
    showAt(m_pConfirm, 255, true);
}

// The inventory's gacha entries go first, while the popup that holds their cells still exists. dm
// is fetched before deletePopup and nothing after that call reads a member, so the last line does
// not depend on the popup being alive.
void PopupItemGachaAni::closeDraw() {
    if (C_INVENTORY_MGR* inv = C_INVENTORY_MGR::getInstance()) {
        inv->removeGachaAll();
        inv->removeStoneGachaAll();
        inv->removeGroceryGachaAll();
    }
    C_DATA_MANAGER* dm = sdm();
    if (C_POPUP_MGR* mgr = C_POPUP_MGR::getInstance()) mgr->deletePopup(this);
    dm->setBackKeyLock(false);
}

void PopupItemGachaAni::setSlotVisible(int k) {
    if (k >= 0 && k < m_nCount && m_slots[k].cell) m_slots[k].cell->setVisible(true);
}

// Only the last box goes on to the description, 0.2 s later: with ten boxes that is k = 9. A card
// box has no cell and is passed over.
void PopupItemGachaAni::setSlotEffect(int k) {
    if (k < 0 || k >= m_nCount || !m_slots[k].cell) return;
    m_slots[k].cell->setEquipEffect(0);
    if (k + 1 == m_nCount)
        runAction(eng::Sequence::create(eng::DelayTime::create(0.2f), eng::CallFunc::create([this, k] { setDescriptionPop(k); })));
}

// The item is selected before its description opens. The back key is released here as well,
// without going through closeDraw.
void PopupItemGachaAni::setDescriptionPop(int k) {
    if (k < 0 || k >= m_nCount || !m_slots[k].cell) return;
    if (C_ITEM_MGR* im = C_ITEM_MGR::getInstance()) im->setSelectItemNum(m_slots[k].cell->getItemUniqueNum());
    m_slots[k].cell->setDescriptionPopup();
    sdm()->setBackKeyLock(false);
}

// A flash of 0.1 s in all: it starts transparent, fades in and out for 0.05 s each, then removes
// itself, so no member keeps it.
void PopupItemGachaAni::setBgEffect() {
    auto* flash = eng::LayerColor::create(eng::Color4B(255, 255, 255, 255), m_fW, m_fH);
    flash->setOpacity(0);
    addChild(flash, kTopZ);
    flash->runAction(eng::Sequence::create(eng::EaseOut::create(eng::FadeIn::create(0.05f), 5), eng::FadeOut::create(0.05f),
                                           eng::RemoveSelf::create()));
}

void PopupItemGachaAni::onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type) {
    if (type == eng::ui::TouchEventType::ENDED) reportTagOf(sender);
}
