/*
 * Runs one upgrade row for five kinds of items through a table of store member functions, so the
 * code branches on the kind's rule and currency and hardly ever on the kind itself. setSlot builds
 * the nodes, fills the texts and settles the lock. A touch on the button goes through onLevelUp,
 * which checks level and currency, pays, raises the level in the store and redraws from it.
 * m_bLocked ties the parts together: the price label shows either a price or the locked text, and
 * refreshTexts must not mix them up.
 */
#include "screens/growth/C_Level_Slot.h"

#include "core/C_TEXT_FORMAT.h"
#include "engine/core/Log.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/ui/ImageView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_FONT_SLOT.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/PopupOpen.h"

namespace {
const auto kFrame = eng::ui::TextureResType::PLIST;
C_DATA_MANAGER* sdm() { return C_DATA_MANAGER::getInstance(); }

// RESETS compares the cumulative reset count with the threshold, HERO_LEVEL compares the hero's
// level, and OWNED asks whether the princess has been obtained and has no threshold.
enum class Rule { RESETS, HERO_LEVEL, OWNED };
enum class Currency { SOUL_STONE, SOUL_COIN };

// The level of the character type in use now, so limits and unlocks follow a change of character.
int heroLevel(C_DATA_MANAGER* dm) { return dm->getLevel(dm->getCharacterType()); }

// Only a touch that ends on the button counts; began, moved and cancelled events are ignored.
void onEnded(C_Button* b, std::function<void()> fn) {
    b->addTouchEventListener([fn](eng::Ref*, eng::ui::TouchEventType t) {
        if (t == eng::ui::TouchEventType::ENDED) fn();
    });
}
}  // namespace

// What sets one kind of row apart from the others.
struct C_Level_Slot::Look {
    const char* icon;  // frame, with the index + 1
    int (C_DATA_MANAGER::*level)(int) const;
    double (C_DATA_MANAGER::*price)(int);
    double (C_DATA_MANAGER::*effect)(int);
    void (C_DATA_MANAGER::*raise)(int, int, bool);
    Rule rule;
    const char* unlockTable;  // row index + 1, column 2: the threshold (none for princesses)
    const char* lockedKey;
    bool lockedNamesThreshold;
    Currency currency;
    const char* currencyIcon;
    const char* shortKey;  // the message when the currency does not cover the price
};

namespace {
using DM = C_DATA_MANAGER;
}

const C_Level_Slot::Look& C_Level_Slot::look() const {
    // The rows must stay in the order of Kind, because the kind's number is the index: DEVIL is 2
    // and picks the third row. A new kind needs its row at the matching place.
    static const Look kLooks[] = {
        {"popup_artifact_icon_%02d.png", &DM::getArtifactLevel, &DM::getArtifactUpgradeCost, &DM::getArtifactValue,
         &DM::upgradeArtiLevel, Rule::RESETS, "artifact_info", "TEXT_MAIN_125", true, Currency::SOUL_STONE, "stone.png",
         "TEXT_MAIN_81"},
        {"popup_god_icon_%02d.png", &DM::getAngelArtiLevel, &DM::getAngelArtiUpgradeCost, &DM::getAngelArtiValue,
         &DM::upgradeAngelArtiLevel, Rule::HERO_LEVEL, "angel_arti_info", "TEXT_MAIN_124", true, Currency::SOUL_COIN,
         "stone_coin.png", "TEXT_MAIN_348"},
        {"popup_devil_icon_%02d.png", &DM::getDevilArtiLevel, &DM::getDevilArtiUpgradeCost, &DM::getDevilArtiValue,
         &DM::upgradeDevilArtiLevel, Rule::HERO_LEVEL, "devil_arti_info", "TEXT_MAIN_124", true, Currency::SOUL_COIN,
         "stone_coin.png", "TEXT_MAIN_348"},
        {"popup_kingdom_icon_%02d.png", &DM::getKingdomManageLevel, &DM::getKingdomManageUpgradeCost,
         &DM::getKingdomManageValue, &DM::upgradeKingdomManageLevel, Rule::HERO_LEVEL, "manage_info", "TEXT_MAIN_124",
         true, Currency::SOUL_STONE, "stone.png", "TEXT_MAIN_81"},
        {"princess_%03d.png", &DM::getPrincessLevel, &DM::getPrincessUpgradeCost, &DM::getPrincessValue,
         &DM::upgradePrincessLevel, Rule::OWNED, nullptr, "TEXT_MAIN_119", false, Currency::SOUL_STONE, "stone.png",
         "TEXT_MAIN_81"},
    };
    return kLooks[static_cast<int>(m_kind)];
}

eng::Node* C_Level_Slot::goldEffectHost() const { return m_pBack; }

int C_Level_Slot::threshold() const {
    const Look& k = look();
    // Table rows count from 1, so item 0 reads row 1. Without a table the answer is 0.
    return k.unlockTable ? sdm()->getXmlGameInt(k.unlockTable, m_nIndex + 1, 2) : 0;
}

// Reaching the threshold is enough: with a threshold of 10, level 9 is closed and level 10 is
// open. The OWNED case leaves the switch and is answered by the last line.
bool C_Level_Slot::isOpen() const {
    C_DATA_MANAGER* dm = sdm();
    switch (look().rule) {
        case Rule::RESETS: return dm->getCumulativeResetCount() >= threshold();
        case Rule::HERO_LEVEL: return heroLevel(dm) >= threshold();
        case Rule::OWNED: break;
    }
    return dm->getIsPrincessGet(m_nIndex);
}

// Call it once after create: it adds new nodes each time. The background comes first, then the
// icon and button, because each is placed from the size of its parent.
void C_Level_Slot::setSlot(int index) {
    const Look& k = look();
    m_nIndex = index;

    m_pBack = eng::ui::ImageView::create("popup_back_a.png", kFrame);
    m_pBack->setName("level_row");
    addChild(m_pBack);
    const eng::Size w = m_pBack->getContentSize();

    m_pIcon = C_Button::create(eng::stringFormat(k.icon, index + 1), "", "", kFrame);
    m_pIcon->setName("level_icon");
    const eng::Size is = m_pIcon->getContentSize();
    m_pIcon->setPosition(eng::Vec2(1 + is.width / 2, w.height / 2));
    // Only princess icons react to a touch; onIcon reads princess data, so the other kinds get no
    // handler.
    m_pIcon->setTouchEnabled(k.rule == Rule::OWNED);
    if (k.rule == Rule::OWNED) onEnded(m_pIcon, [this] { onIcon(); });
    m_pBack->addChild(m_pIcon);

    m_pNameBar = eng::Sprite::createWithSpriteFrameName("popup_name_bar.png");
    m_pNameBar->setPosition(is.width / 2, is.height / 2 - 18);
    m_pIcon->addChild(m_pNameBar);
    m_pLevel = C_FONT_SLOT::centred(m_pNameBar, "", 2, true, eng::Vec2(0, -0.5f));
    m_pLevel->setName("level_label");

    m_pPanel = eng::Sprite::createWithSpriteFrameName("popup_back_bg.png");
    m_pPanel->setPosition(w.width / 2 - 5, 8);
    m_pBack->addChild(m_pPanel);
    m_pEffect = C_FONT_SLOT::outlinedAt(m_pBack, "", 2, eng::Vec2(w.width / 2 - 54, 8), eng::Color3B(100, 255, 218));
    m_pEffect->setAnchorPoint(eng::Vec2(0, 0.5f));
    m_pEffect->setName("level_effect");

    m_pButton = C_Button::create("popup_btn_on.png", "", "", kFrame);
    m_pButton->setName("level_up_button");
    m_pButton->setPosition(eng::Vec2(w.width / 2 + 81, w.height / 2));
    onEnded(m_pButton, [this] { onLevelUp(); });
    m_pBack->addChild(m_pButton);
    const eng::Size bs = m_pButton->getContentSize();
    m_pCurrencyIcon = eng::Sprite::createWithSpriteFrameName(k.currencyIcon);
    m_pCurrencyIcon->setPosition(bs.width / 2 - 14, bs.height / 2);
    m_pButton->addChild(m_pCurrencyIcon);
    m_pPrice = C_FONT_SLOT::outlined("", 2);
    m_pPrice->setName("level_price");
    m_pButton->addChild(m_pPrice);
    refreshTexts();
    // Starts from the unlocked look, so the button, the currency icon and the price have a defined
    // state before the rule is applied.
    showLock(false);

    const bool princess = k.rule == Rule::OWNED;
    // For the kinds with a table this can only unlock; a closed row is locked by the
    // showLock(true) further down. A princess is settled both ways by the later updateBtn call.
    if (!princess) updateBtn();
    m_pLevelUp = makeRowLevelUpSkeleton(m_pIcon);
    if (princess) {
        updateBtn();
    } else if (!isOpen()) {
        showLock(true);
    }
}

void C_Level_Slot::refreshTexts() {
    C_DATA_MANAGER* dm = sdm();
    const Look& k = look();
    m_pLevel->setString(eng::stringFormat("Lv.%03d", (dm->*k.level)(m_nIndex)));
    // While the row is locked this label holds the locked text, which a price would overwrite.
    if (!m_bLocked) m_pPrice->setString(dm->setBigNum1((dm->*k.price)(m_nIndex)));
    // An empty format would only log a mismatch: the line then stays empty.
    m_pEffect->setString(m_effectFormat.empty()
                             ? std::string()
                             : C_TEXT_FORMAT::format(m_effectFormat, {m_effectName, (dm->*k.effect)(m_nIndex)}));
}

// Sets every property that differs between the two states, so it can be called repeatedly and in
// either direction. m_bLocked changes first, because refreshTexts relies on it afterwards.
void C_Level_Slot::showLock(bool locked) {
    C_DATA_MANAGER* dm = sdm();
    const Look& k = look();
    m_bLocked = locked;
    const eng::Size bs = m_pButton->getContentSize();
    m_pButton->loadTextureNormal(locked ? "popup_btn_off.png" : "popup_btn_on.png", kFrame);
    m_pButton->setTouchEnabled(!locked);
    m_pCurrencyIcon->setVisible(!locked);
    // A price is anchored at its right edge, so longer numbers grow to the left towards the
    // currency icon; the locked text has no icon beside it and is centred.
    m_pPrice->setAnchorPoint(locked ? eng::Vec2(0.5f, 0.5f) : eng::Vec2(1, 0.5f));
    m_pPrice->setHorizontalAlignment(locked ? eng::TextHAlignment::CENTER : eng::TextHAlignment::LEFT);
    m_pPrice->setPosition(locked ? bs.width / 2 : bs.width / 2 + 18, bs.height / 2 - 1);
    if (!locked) {
        m_pPrice->setString(dm->setBigNum1((dm->*k.price)(m_nIndex)));
        return;
    }
    const std::string text = dm->getTextData(k.lockedKey);
    // Only texts that name the threshold go through the formatter; the princess text is shown as
    // it is.
    m_pPrice->setString(k.lockedNamesThreshold ? C_TEXT_FORMAT::format(text, {threshold()}) : text);
}

// A closed row with a table is left as it is, so a row that is already open is not locked again
// here.
void C_Level_Slot::updateBtn() {
    if (!m_pButton) return;
    if (isOpen()) {
        showLock(false);
    } else if (look().rule == Rule::OWNED) {
        showLock(true);
    }
}

void C_Level_Slot::onLevelUp() {
    C_DATA_MANAGER* dm = sdm();
    const Look& k = look();
    const int level = (dm->*k.level)(m_nIndex);
    // The item may reach the hero's level but not pass it: with a hero at 30, an item at 29 can go
    // to 30 and is then refused. This comes before the currency check, so its message wins when
    // both fail.
    if (level >= heroLevel(dm)) {
        showBox("TEXT_MAIN_82", 200, 50, 9, 2);
        return;
    }
    // Read once before the raise, so the amount compared is the amount spent.
    const double price = (dm->*k.price)(m_nIndex);
    const bool coins = k.currency == Currency::SOUL_COIN;
    if ((coins ? dm->getSoulCoin() : dm->getSoulStone()) < price) {
        showBox(k.shortKey, 200, 50, 9, 2);
        return;
    }
    if (coins) {
        dm->minSoulCoin(price);
    } else {
        dm->minSoulStone(price);
    }
    (dm->*k.raise)(m_nIndex, 1, false);
    // The level has changed, so the label, the next price and the effect line are read again from
    // the store.
    refreshTexts();
    dm->setStateAll(dm->getCharacterType());
    dm->setStatChange(true);
    setLevelupEffect();
}

void C_Level_Slot::setLevelupEffect() {
    playOnce(m_pLevelUp, "idle", 1);
    showLevelUpLabel(m_pIcon);
}

// Ownership is checked before the princess is selected, so the popup is not opened for one the
// player lacks.
void C_Level_Slot::onIcon() {
    C_DATA_MANAGER* dm = sdm();
    if (!dm->getIsPrincessGet(m_nIndex)) {
        showBox("TEXT_MAIN_118", 200, 40, 9, 2);
        return;
    }
    // The selection is stored before the popup opens, as no index is passed to the popup.
    dm->selectPrincessType(m_nIndex);
    openPopupOn(C_POPUP_MGR::POPUP_PRINCESS_TEXT, dm->getMainSceneLayer());
}
