// Bundle grants: what each bundle code gives, and how the player is shown it.
#include "engine/core/Log.h"
#include "core/C_JSON_MGR.h"
#include "engine/core/Random.h"
#include "items/C_ITEM_MGR.h"
#include "items/C_STONE_MGR.h"
#include "items/ShowCalls.h"
#include "items/StoreCalls.h"
#include "state/C_DATA_MANAGER.h"

namespace {
const char* const kSetTexts[4] = {"Purchase complete 5Level Equipment Set!\nCheck your inventory!",
                                  "Purchase complete 10Level Equipment Set!\nCheck your inventory!",
                                  "Purchase complete 15Level Equipment Set!\nCheck your inventory!",
                                  "Purchase complete 20Level Equipment Set!\nCheck your inventory!"};
const char* const kSkinTexts[2][3] = {
    {"Purchase complete Lightning Warrior!", "Purchase complete Pengin Warrior!", "Purchase complete Devil Warrior!"},
    {"Purchase complete Lightning Archer!", "Purchase complete Pengin Archer!", "Purchase complete Devil Archer!"}};

// The guild shop's offers: as many runes of one grade as each reserves room for, each of a
// random colour, kept in the save and shown one cell each.
struct RuneOffer {
    int code;
    int count;
    int grade;
};
constexpr RuneOffer kGuildRuneOffers[] = {{500, 3, 0}, {501, 3, 1}, {610, 1, 2}, {611, 5, 2}};

// Returns a pointer into the constant table, so it stays valid. Null means the code is no rune
// offer, and payment then goes on to the pass codes.
const RuneOffer* guildRuneOffer(int code) {
    for (const RuneOffer& o : kGuildRuneOffers)
        if (o.code == code) return &o;
    return nullptr;
}

void grantGuildRunes(const RuneOffer& o, eng::Node* layer) {
    C_STONE_MGR* sm = C_STONE_MGR::init();
    int made = 0;
    // Testing sm in the loop means that without a stone manager no rune is made, and the shortfall
    // is still logged below.
    for (int i = 0; i < o.count && sm; ++i) {
        // The remainder 0 to 4 is shifted to colours 1 to 5.
        C_STONE* rune = sm->createGachaStone(eng::crand() % 5 + 1, o.grade);
        // The shop checked the room; a full inventory refuses the rest, and only runes made show.
        if (!rune) break;
        show::rewardCell(rune);
        ++made;
    }
    if (made < o.count) eng::log("bundle %d: %d of %d runes made (rune inventory full)", o.code, made, o.count);
    if (C_JSON_MGR* j = C_JSON_MGR::getInstance()) {
        j->saveAndKeep();
    }
    // The popup follows the cells added in the loop and is skipped when there are none.
    if (made) show::rewardPopup(layer);
}
}  // namespace

bool C_DATA_MANAGER::getRemoveAds() const { return jBool("remove_Ads"); }

// Adds the amount and then saves that currency. Kinds other than 1, 2, 4 and 5 do nothing; kind 0
// serves as filler in the package table.
void C_DATA_MANAGER::grantCurrency(int kind, double amount) {
    switch (kind) {
        case 1: store::addGold(amount); saveGold(true); break;
        case 2: store::addDia(amount); saveDia(true); break;
        case 4: store::addEnhanceRoll(amount); saveEnhanceRoll(true); break;
        case 5: store::addManaStone(amount); store::saveManaStone(true); break;
        default: break;
    }
}

// The code's range picks the branch. Codes that match none grant nothing but still reach the
// autosave at the end. The second argument is not used.
void C_DATA_MANAGER::payment(int code, int) {
    // Entry 0 is filler, so the code is the index: code 3 gives 1500 diamonds.
    static const int kDia[7] = {0, 100, 600, 1500, 4500, 9000, 20000};
    if (code >= 1 && code <= 6) {
        grantCurrency(2, kDia[code]);
        show::rewardCell(2, kDia[code]);
        show::rewardPopup(getMainSceneLayer());
    } else if (code >= 101 && code <= 105) {
        setPackageType(code);
        struct Line { int kind; int amount; };
        // The row is code - 101, so 104 gives 5000 of kind 4. Row 101 only feeds the reward cells;
        // its grants are written out separately below, and both places must change together.
        static const Line kLines[5][2] = {{{1, 5000}, {2, 500}}, {{2, 10000}, {0, 0}}, {{1, 1000000}, {0, 0}},
                                          {{4, 5000}, {0, 0}},   {{5, 2500}, {0, 0}}};
        if (code == 101) jSetBool("remove_Ads", true, true);
        // 101 adds the diamonds before the gold and shows the gold first.
        if (code == 101) {
            grantCurrency(2, 500);
            grantCurrency(1, 5000);
        } else {
            // Only the first pair is granted, which suffices because the second pair of codes 102
            // to 105 is filler.
            grantCurrency(kLines[code - 101][0].kind, kLines[code - 101][0].amount);
        }
        // Kind 0 is skipped, so filler pairs make no empty cell.
        for (const Line& l : kLines[code - 101])
            if (l.kind) show::rewardCell(l.kind, l.amount);
        show::rewardPopup(getMainSceneLayer());
        setSuperPackagePurchase(code - 101, true, true);
    } else if (code == 106 || code == 114 || code == 124) {
        // These codes only record the package type before the autosave.
        setPackageType(code);
    } else if ((code >= 110 && code <= 113) || (code >= 120 && code <= 123)) {
        setPackageType(code);
        // The tens select the hero and the last digit the set: code 122 means hero 1, step 2 and
        // level 15.
        const int hero = code >= 120 ? 1 : 0;
        const int step = code % 10;
        const int level = 5 * (step + 1);
        C_ITEM_MGR* im = C_ITEM_MGR::getInstance();
        // Covers item types 0 to 4. A refused item is logged and the loop goes on to the remaining
        // parts.
        for (int part = 0; part <= 4 && im; ++part)
            if (!im->purchasePackageItem(hero, level, static_cast<ITEM::E_ITEM_TYPE>(part)))
                eng::log("bundle %d: item %d not granted (inventory full)", code, part);
        show::messageToast(getMainSceneLayer(), kSetTexts[step], 2);
    } else if ((code >= 201 && code <= 203) || (code >= 211 && code <= 213)) {
        const int hero = code >= 211 ? 1 : 0;
        // Skins count from 1 in the code and the key but from 0 in the texts: 212 saves
        // skin_01_payment_02 and shows kSkinTexts[1][1].
        const int skin = code % 10;
        jSetBool(key("skin_%02d_payment_%02d", hero, skin), true, true);
        show::messageToast(getMainSceneLayer(), kSkinTexts[hero][skin - 1], 1);
    } else if (const RuneOffer* runes = guildRuneOffer(code)) {
        grantGuildRunes(*runes, getMainSceneLayer());
    } else if (code >= 301 && code <= 303) {
        jSetBool(key("pass_purchase_possible_%02d", code - 300), true, true);
        if (code != 303) show::deviceToast(code == 301 ? "Battle Pass 1" : "Battle Pass 2", "Purchase complete");
    }
    // Comes after every branch, so the post follows whatever was granted or flagged above.
    if (m_pServerLink) m_pServerLink->onHttpPostUserDataAutoSave();
}
