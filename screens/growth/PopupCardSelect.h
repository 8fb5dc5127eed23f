#pragma once
// The card choice a battle-card pickup opens: the battle freezes and up to three different owned
// cards, none chosen before in this battle, slide in; the one tapped (or, in automatic play, one
// taken after two seconds) goes to the hero for the rest of the battle, is recorded as chosen,
// and the battle goes on. While it is open the back key is locked, so no pause box opens over it.
#include <array>

#include "ui/C_PLAIN_POP.h"

namespace eng { class Label; class Sprite; }
class C_Button;

class PopupCardSelect : public C_PLAIN_POP {
public:
    static constexpr int kOffer = 3;

    // Null, with a log line and nothing paused, when no owned card is left to offer.
    static PopupCardSelect* create();
    bool onInit() override;

    // Draws offered card k, given that the cards before it are drawn; false when no card is
    // left that may be offered.
    bool setCard(int k);
    // Rolls card k's grade (40/30/20/10 %) and says whether the grade has an owned card.
    bool setRandomGrade(int k);
    // Rolls an owned type of card k's grade and records its level.
    int getRandomCardNum(int k);
    bool checkCardLevel(int k) const;
    // The automatic pick of automatic play: one of the offered cards at random.
    void setAutoCardSelect(float dt);
    void setTutorial1();
    void popCallback_Ok(eng::Ref* sender) override { closeChild(sender); }

    // Takes offered card k: the hero gets it, it is recorded, the battle resumes.
    void takeCard(int k);

    // How many cards an offer can hold now: owned, not chosen in this battle; the offer's size.
    static int eligibleCount();
    int getOfferCount() const { return m_nCount; }
    int getGrade(int k) const { return m_grade[k]; }
    int getType(int k) const { return m_type[k]; }
    int getLevel(int k) const { return m_level[k]; }
    C_Button* getCardButton(int k) const { return m_pCard[k]; }
    eng::Label* getLevelLabel(int k) const { return m_pLevel[k]; }
    eng::Label* getTitleLabel(int k) const { return m_pTitle[k]; }

private:
    // Whether a card of this grade and type may still be offered as card k.
    bool eligible(int grade, int type, int k) const;
    // Named apart from the node's own pause and resume: entering the scene resumes the node, and
    // that must neither free the battle nor leave the popup's own timers waiting.
    void freezeBattle();
    void resumeBattle();
    void buildFace(int k);
    void slideIn();

    std::array<int, kOffer> m_grade{}, m_type{}, m_level{};
    std::array<C_Button*, kOffer> m_pCard{};
    std::array<eng::Label*, kOffer> m_pLevel{};
    std::array<eng::Label*, kOffer> m_pTitle{};
    int m_nCount = 0;
    bool m_bTaken = false;
    bool m_bBackKeyLockBefore = false;
};
