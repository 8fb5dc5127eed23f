/*
 * Shows one step's reward of a battle pass and pays it out once. setSlot reads kind and amount
 * from the "battle_pass" table, builds the row and derives its state from the store's points, pass
 * ownership and claimed flag. A touch runs onClaim, which checks the store again, grants the
 * reward, sets the flag and redraws the row through showClaimed. The row's pass and track, fixed
 * at construction, select both the table columns and the flags.
 */
#include "screens/shop/C_Shop_Pass_Row.h"

#include "core/C_TEXT_FORMAT.h"
#include "engine/ui/ImageView.h"
#include "engine/visuals/Label.h"
#include "items/ShowCalls.h"
#include "screens/shop/C_Shop_Slot_Frame.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_SIMPLEPOP_MGR.h"
#include "ui/C_SimplePop_Slot.h"


bool C_Shop_Pass_Row::init() { return eng::ui::Layout::init(); }

// The kinds here are the same ones grant pays out; a new kind needs an entry in both.
std::string C_Shop_Pass_Row::iconFor(int kind) {
    switch (kind) {
        case 1: return "09_shop_gold_01.png";
        case 2: return "09_shop_dia_01.png";
        case 3: return "09_shop_energy_01.png";
        case 4:
        case 5: return "upgrade_stone.png";  // mana stones show the upgrade-stone picture too
        case 11: return "10_gacha_key_01.png";
        case 12: return "10_gacha_key_02.png";
        default: return "";
    }
}

// Meant to run once per row: each call adds another frame and does not remove the earlier one.
void C_Shop_Pass_Row::setSlot(int step) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    m_nStep = step;
    // Each step's table row holds kind and amount pairs, two for each pass. Pass 1 reads column 1
    // (free) or 3 (paid), pass 2 column 5 or 7, with the amount one column further.
    const int column = 1 + (m_nPass - 1) * 4 + (m_nTrack - 1) * 2;
    m_nKind = dm->getXmlGameInt("battle_pass", step, column);
    m_nAmount = dm->getXmlGameInt("battle_pass", step, column + 1);
    const bool paid = m_nTrack == 2;

    m_pFrame = eng::ui::ImageView::create(paid ? "bp_box_02.png" : "bp_box_01.png", eng::ui::TextureResType::PLIST);
    m_pFrame->setName("pass_row_frame");
    addChild(m_pFrame);
    const eng::Size s = m_pFrame->getContentSize();
    const std::string icon = iconFor(m_nKind);
    // A kind without a picture leaves m_pIcon null; the row still shows its amount.
    if (!icon.empty()) {
        m_pIcon = C_Button::create(icon, "", "", eng::ui::TextureResType::PLIST);
        if (m_pIcon) {
            m_pIcon->setScale(0.75f);
            m_pIcon->setPosition(s.width / 2, s.height / 2 + 3);
            m_pIcon->addTouchEventListener([](eng::Ref*, eng::ui::TouchEventType) {});
            m_pIcon->setTouchEnabled(false);
            m_pFrame->addChild(m_pIcon);
        }
    }
    using F = C_Shop_Slot_Frame;
    m_pTitleLabel = F::text(m_pFrame, dm->getTextData(paid ? "TEXT_PASS_REWARD_PLUS" : "TEXT_PASS_REWARD_FREE"), 1,
                            {s.width / 2, s.height / 2 + 28}, paid ? eng::Color4B(255, 184, 71, 255) : eng::Color4B(200, 200, 200, 255));
    m_pStatusLabel = F::text(m_pFrame, dm->getTextData("TEXT_PASS_REWARD_ING"), 1, {s.width / 2, s.height / 2 + 20});
    m_pAmountLabel = F::text(m_pFrame, C_TEXT_FORMAT::format("+%d", {m_nAmount}), 2, {s.width / 2 - 1, s.height / 2 - 12},
                             {220, 220, 220, 255});

    m_pClaimButton = C_Button::create("bp_box_buy.png", "", "", eng::ui::TextureResType::PLIST);
    // Without a button the state keeps its initial Below and the row cannot be claimed.
    if (!m_pClaimButton) return;
    m_pClaimButton->setName("pass_row_claim");
    m_pClaimButton->setOpacity(255);
    m_pClaimButton->setScale(1.75f);
    m_pClaimButton->setPosition(s.width / 2, s.height / 2 - 27);
    m_pClaimButton->addTouchEventListener([this](eng::Ref*, eng::ui::TouchEventType t) {
        // Only the release counts, so pressing or moving on the button claims nothing.
        if (t == eng::ui::TouchEventType::ENDED) onClaim();
    });
    m_pFrame->addChild(m_pClaimButton, 6);
    const eng::Size b = m_pClaimButton->getContentSize();
    m_pButtonLabel = F::text(m_pClaimButton, dm->getTextData("TEXT_PASS_GET_REWARD"), 2, {b.width / 2, b.height / 2},
                             {200, 200, 200, 255});
    // The label inherits the button's 1.75 scale, so it ends up at 0.875 of its font size.
    m_pButtonLabel->setScale(0.5f);

    // Ownership is tested before points, so a paid row without the pass shows as locked however
    // many points there are. For step 3 the threshold is 15 in pass 1 and 75 in pass 2; reaching
    // it exactly is enough.
    const int points = dm->getTotalClearStageNormalPoint();
    if (paid && !dm->getIsPassPurchase(m_nPass)) {
        m_state = State::Locked;
        m_pClaimButton->loadTextureNormal("bp_locked.png", eng::ui::TextureResType::PLIST);
        m_pButtonLabel->setVisible(false);
    } else if (points >= threshold() && !dm->getIsPassReward(m_nPass, m_nTrack, m_nStep)) {
        m_state = State::Claimable;
        m_pClaimButton->setIsNotify(true);
        m_pClaimButton->setNotifyScale(0.5f);
    } else if (points >= threshold()) {
        showClaimed();
    } else {
        m_state = State::Below;
        m_pClaimButton->setGray(true);
    }
}

// Used both for a row built after its claim and for one claimed just now. It needs the button and
// both labels, so setSlot calls it only at its end.
void C_Shop_Pass_Row::showClaimed() {
    m_state = State::Claimed;
    m_pClaimButton->loadTextureNormal("bp_check.png", eng::ui::TextureResType::PLIST);
    m_pClaimButton->setTouchEnabled(false);
    // A row that was already claimed when built never had a badge switched on.
    if (m_pClaimButton->getNotify()) m_pClaimButton->setIsNotify(false);
    m_pStatusLabel->setString(C_DATA_MANAGER::init()->getTextData("TEXT_PASS_REWARD_COMPLETE"));
    m_pButtonLabel->setVisible(false);
}

void C_Shop_Pass_Row::onClaim() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    // Ownership and points are read afresh because m_state dates from when the row was built. If
    // the pass was bought since, a row still drawn as locked gets past this check.
    if (m_nTrack == 2 && !dm->getIsPassPurchase(m_nPass)) {
        if (C_SimplePop_Slot* t = C_SIMPLEPOP_MGR::init()->createSlot())
            t->setSlot(dm->getMainSceneLayer(), "", dm->getTextData("TEXT_ALL_PASS_REWARD_LOCK_INFO"), 1.0f, 1.5f, 0, 0);
        return;
    }
    // A touch below the threshold, or on a reward already taken, ends without a message.
    if (dm->getTotalClearStageNormalPoint() < threshold() || dm->getIsPassReward(m_nPass, m_nTrack, m_nStep)) return;
    // The reward goes into the store unwritten; the claimed flag's write then saves both at
    // once, so no end of the game between two writes loses the reward or grants it twice.
    grant();
    dm->setIsPassReward(m_nPass, m_nTrack, m_nStep, true);
    // Display follows the save, so the row and the popup show only a reward that is already
    // recorded.
    showClaimed();
    show::rewardCell(m_nKind, m_nAmount);
    show::rewardPopup(dm->getMainSceneLayer());
}

// The false arguments hold back the write, which onClaim's flag then triggers. An unknown kind
// adds nothing.
void C_Shop_Pass_Row::grant() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    switch (m_nKind) {
        case 1: dm->addGold(m_nAmount, false); break;
        case 2: dm->addDia(m_nAmount, false); break;
        case 3:
            dm->addPowerRoll(m_nAmount);
            dm->setIsPowerCharge(true);
            break;
        case 4: dm->addEnhanceRoll(m_nAmount, false); break;
        case 5: dm->addManaStone(m_nAmount, false); break;
        case 11: dm->setKeySilver(m_nAmount, false); break;
        case 12: dm->setKeyGold(m_nAmount, false); break;
        default: break;
    }
}
