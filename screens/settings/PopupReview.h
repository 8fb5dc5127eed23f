#pragma once
// The one-time request for a store rating: five stars send the player to the app's store page,
// fewer only thank the player. Nothing is sent or kept.
#include <array>

#include "ui/C_PLAIN_POP.h"

namespace eng { class Sprite; }
class C_Button;

class PopupReview : public C_PLAIN_POP {
public:
    static constexpr int kConfirmTag = 200;
    static constexpr int kStars = 5;

    static PopupReview* create();
    bool onInit() override;
    void chooseStars(int n);
    void confirm();
    void close();

    int getRating() const { return m_nRating; }
    C_Button* getConfirmButton() const { return m_pConfirm; }
    C_Button* getStarButton(int i) const { return m_pStar[i]; }
    eng::Sprite* getStarStrip() const { return m_pStrip; }

private:
    int m_nRating = 0;
    C_Button* m_pConfirm = nullptr;
    std::array<C_Button*, kStars> m_pStar{};
    eng::Sprite* m_pBackground = nullptr;
    eng::Sprite* m_pStrip = nullptr;
};
