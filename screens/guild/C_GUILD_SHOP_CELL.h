#pragma once
// What the guild shop's two cell kinds share: an offer row (picture with a name bar, name,
// description, cost caption, a price button with the guild-coin picture), and the purchase
// check of its offer: enough guild coins first, then room for the runes it yields, then the
// confirmation box whose answer the guild screen carries out. The cell spends nothing itself.
#include "screens/shop/C_Shop_Offer_Slot.h"

class C_GUILD_SHOP_CELL : public C_Shop_Offer_Slot {
public:
    struct Offer {
        int price;       // guild coins
        int runes;       // rune places it needs (and the runes it yields)
        const char* confirmation;
        int tag;         // the confirmation box's buy tag
        int paymentCode;
        int grade;       // of the runes it yields
    };
    // The four offers, slot 01's two then slot 02's two.
    static const Offer& offer(int kind, int index);
    // The offer of a buy tag (null for any other tag).
    static const Offer* offerOfTag(int tag);

    // The price button's touch: the checks, then the box.
    void buy();
    eng::Sprite* getCoinIcon() const { return m_pCoinIcon; }
    eng::Label* getPriceLabel() const { return m_pPriceLabel; }

protected:
    // Builds the row of `look` for offer `index` of kind `kind` (0: slot 01, 1: slot 02) with
    // the price text under the coin picture.
    void buildGuildOffer(int kind, int index, Look look, const std::string& price);
    void onAction() override { buy(); }

private:
    int m_nKind = 0;
    eng::Sprite* m_pCoinIcon = nullptr;
    eng::Label* m_pPriceLabel = nullptr;
};
