/*
 * Trades gold and soul stones for soul coins on top of PopupCountSelector. The count in m_dCount
 * gives one price, which is charged in full in both currencies. This class replaces the cost area
 * with two rows of its own, and writeCosts fills them with the current price.
 */
#include "screens/shop/PopupSoulCoinExchange.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Scale9Sprite.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"

namespace {
const PopupCountSelector::Spec kSpec{"pop_soul_coin_exchange", "TEXT_MAIN_339", "stone_coin.png", 1.0f,
                                     {"TEXT_POP_PACKAGE_84", "TEXT_POP_PACKAGE_86", "TEXT_POP_PACKAGE_85",
                                      "TEXT_POP_PACKAGE_87"},
                                     "button_short_on_blue.png", "TEXT_MAIN_342", 700, 1000, 1000000, 1000, false,
                                     "TEXT_MAIN_346", "TEXT_MAIN_344"};
}  // namespace

PopupSoulCoinExchange::PopupSoulCoinExchange() : PopupCountSelector(kSpec) { m_fButtonY = -8; }
PopupSoulCoinExchange* PopupSoulCoinExchange::create() { return eng::createWithInit<PopupSoulCoinExchange>(); }

// 1,000 coins cost 100,000,000,000 of each currency and the largest count 100,000,000,000,000.
// That is far beyond a 32-bit integer but still exact in a double.
double PopupSoulCoinExchange::priceOf(double count) const { return count * kRate; }
bool PopupSoulCoinExchange::canAfford() const {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    const double cost = priceOf(m_dCount);
    // Both balances must cover the whole price; plenty of one does not make up for a lack of the
    // other.
    return dm->getGold() >= cost && dm->getSoulStone() >= cost;
}

// Takes both currencies without looking at the balances, so it relies on canAfford having passed
// for the same count. The coins are added before saveSoulCoin so that the save includes them.
void PopupSoulCoinExchange::purchase() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    const double cost = priceOf(m_dCount);
    dm->minGold(cost);
    dm->minSoulStone(cost);
    dm->addSoulCoin(m_dCount, false);
    dm->saveSoulCoin(true);
}

std::string PopupSoulCoinExchange::ownedText() const {
    return eng::stringFormat("x%.0f", C_DATA_MANAGER::init()->getSoulCoin());
}

// Builds the two cost rows on the right and the count selector on the left. The amount labels
// start empty and get their numbers from writeCosts.
void PopupSoulCoinExchange::buildCostRows() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    const eng::Vec2 c = centre();
    struct Row {
        const char* bar;
        const char* icon;
        const char* caption;
        const char* name;
        float y;
        // Points at the member that receives the row's amount label, so one loop can fill both
        // m_pGoldLabel and m_pStoneLabel.
        eng::Label** label;
    } rows[] = {{"00_popup_cash_bar.png", "03_Lobby_gold.png", "TEXT_MAIN_340", "gold", c.y - 44, &m_pGoldLabel},
                {"04_character_skill_index_02.png", "stone.png", "TEXT_MAIN_341", "soul_stone", c.y - 65,
                 &m_pStoneLabel}};
    // The two bars are 20 and 18 points high: 21 points between their centres keeps them apart.
    for (const Row& r : rows) {
        eng::Sprite* bar = eng::Sprite::createWithSpriteFrameName(r.bar);
        bar->setName(std::string(r.name) + "_bar");
        bar->setPosition(c.x + 66, r.y);
        m_pBackground->addChild(bar, 1);
        const eng::Size b = bar->getContentSize();
        eng::Sprite* icon = eng::Sprite::createWithSpriteFrameName(r.icon);
        icon->setScale(0.5f);
        // The icon is a child of the bar, so this is measured from the bar's corner and not from
        // the popup's centre.
        icon->setPosition(12, b.height / 2);
        bar->addChild(icon);
        eng::Label* caption = addLabel(dm->getTextData(r.caption), 2, {c.x + 66 - b.width / 2 - 2, r.y});
        caption->setName(std::string(r.name) + "_caption");
        // Anchored at its right edge, 2 points left of the bar, so a longer caption grows to the
        // left and does not run over the bar.
        caption->setAnchorPoint({1, 0.5f});
        *r.label = addLabel("", 2, {c.x + 66 + 32, r.y});
        (*r.label)->setAnchorPoint({1, 0.5f});
        (*r.label)->setScaleX(0.9f);
    }
    // The selector sits far enough left that the soul-stone caption, the longer one, keeps clear
    // of the plus button.
    addLabel(dm->getTextData("TEXT_MAIN_347"), 2, {c.x - 69, c.y - 49});
    // The count label and both buttons are stored in inherited members. The label is centred
    // between the buttons: (-104 - 34) / 2 = -69.
    m_pCountLabel = addLabel("", 2, {c.x - 69, c.y - 58});
    m_pMinus = holdButton("potion_minus.png", {c.x - 104, c.y - 57}, false);
    m_pPlus = holdButton("potion_plus.png", {c.x - 34, c.y - 57}, true);
}

// Both rows show the same number because the rate is the same for gold and stones. The price is
// stored even while the labels do not exist yet, and the flag makes no difference here.
void PopupSoulCoinExchange::writeCosts(bool) {
    m_dPrice = priceOf(m_dCount);
    if (m_pGoldLabel) m_pGoldLabel->setString(grouped(m_dPrice));
    if (m_pStoneLabel) m_pStoneLabel->setString(grouped(m_dPrice));
}
