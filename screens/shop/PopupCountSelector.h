#pragma once
// What the four count-selector purchases share: a stock's picture and owned amount, four
// description lines, a count stepped between a minimum and a maximum by minus and plus (held,
// they keep stepping), the price it comes to, and a confirm button that checks the currency,
// spends it, grants the stock and reports the confirm tag to the opener, which closes the popup.
// Every other way out (close, cancel, too little currency) closes the popup itself.
#include <array>
#include <string>

#include "engine/ui/Widget.h"
#include "ui/Custom_Pop.h"

namespace eng { class Label; class Scale9Sprite; class Sprite; }
class C_Button;

class PopupCountSelector : public Custom_Pop {
public:
    struct Spec {
        const char* name;  // the popup's node name
        const char* title;
        const char* icon;
        float iconScale;
        std::array<const char*, 4> descriptions;  // top left, top right, bottom left, bottom right
        const char* confirmImage;
        const char* confirmLabel;
        int confirmTag;
        double start, maximum, step;
        bool integerCount;     // "%d" counts; the soul-coin popups show "%.0f"
        const char* shortKey;  // the toast when the currency is short
        const char* successKey;
    };

    bool onInit() override;
    bool onTouchBegan(eng::Touch*, eng::Event*) override { return true; }
    void onTouchMoved(eng::Touch*, eng::Event*) override {}
    void onTouchEnded(eng::Touch*, eng::Event*) override {}
    void onTouchCancelled(eng::Touch*, eng::Event*) override {}
    // The description lines, the price row(s) and the count selector.
    void setItemInfo();
    // The confirm button: currency test, purchase, success toast and the report (popup stays).
    virtual void onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type);
    // A child confirmation's answer: 1 reports the confirm tag, anything else closes the child.
    void popCallback_Sell(eng::Ref* sender);
    // The repeat steps of a held plus or minus.
    void autoAddSellCount(float dt);
    void autoMinSellCount(float dt);
    // One step; false (and the bound toast) when it would pass the maximum or the minimum.
    bool addStep();
    bool minStep();

    // The board: as wide as the count row and the price bar beside it reach, as tall as the
    // description lines, the count row and the buttons under them stack.
    static constexpr eng::Size kBoardSize{264, 170};

    static constexpr float kRepeatDelay = 0.5f;
    static constexpr float kRepeatInterval = 0.01f;

    const Spec& spec() const { return m_spec; }
    double getCount() const { return m_dCount; }
    double getPrice() const { return m_dPrice; }
    eng::Scale9Sprite* getBackground() const { return m_pBackground; }
    eng::Label* getOwnedLabel() const { return m_pOwnedLabel; }
    eng::Label* getCountLabel() const { return m_pCountLabel; }
    eng::Label* getPriceLabel() const { return m_pPriceLabel; }
    C_Button* getPlusButton() const { return m_pPlus; }
    C_Button* getMinusButton() const { return m_pMinus; }
    C_Button* getConfirmButton() const { return m_pConfirm; }
    C_Button* getCancelButton() const { return m_pCancel; }

protected:
    explicit PopupCountSelector(const Spec& spec) : m_spec(spec) {}
    // The price of `count` units in the popup's currency (the exchange: in gold).
    virtual double priceOf(double count) const = 0;
    virtual bool canAfford() const = 0;
    // The store operations of a purchase, in order.
    virtual void purchase() = 0;
    virtual std::string ownedText() const = 0;
    // The exchange lays out two cost rows; the diamond popups one price row.
    virtual void buildCostRows();
    virtual void writeCosts(bool built);
    // A whole number with "," every three digits: "1,234".
    static std::string grouped(double v);
    void closeSelf();
    eng::Label* addLabel(const std::string& text, int slot, const eng::Vec2& at,
                         const eng::Color3B& colour = eng::Color3B::WHITE);
    eng::Vec2 centre() const;

    Spec m_spec;
    double m_dCount = 0;
    double m_dPrice = 0;
    eng::Scale9Sprite* m_pBackground = nullptr;
    eng::Sprite* m_pIcon = nullptr;
    eng::Label* m_pOwnedLabel = nullptr;
    eng::Label* m_pCountLabel = nullptr;
    eng::Label* m_pPriceLabel = nullptr;
    C_Button* m_pConfirm = nullptr;
    C_Button* m_pCancel = nullptr;
    C_Button* m_pMinus = nullptr;
    C_Button* m_pPlus = nullptr;
    // Where the selector's row and its buttons stand (the exchange differs).
    float m_fButtonY = 26;

    // Minus or plus at `at`: a step on the touch, then the repeat while it is held.
    C_Button* holdButton(const char* image, const eng::Vec2& at, bool plus);

private:
    void writeCount(bool built);
    void toast(const std::string& text, float w, float h, float stay, float fontSize);
};
