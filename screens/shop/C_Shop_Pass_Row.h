#pragma once
// One reward of one battle-pass step: the free track every player may claim, the paid track only
// owners of the pass. A row shows its step's reward ("battle_pass" table) in one of four states:
// locked (paid, pass not owned), below its threshold, claimable (badge), claimed (check).
// The four row classes differ only in their pass and track.
#include "engine/ui/Layout.h"

namespace eng { class Label; class Node; }
namespace eng::ui { class ImageView; }
class C_Button;

class C_Shop_Pass_Row : public eng::ui::Layout {
public:
    enum class State { Locked, Below, Claimable, Claimed };

    bool init() override;
    void setLayer(eng::Node* owner) { m_pLayer = owner; }
    void setSlot(int step);
    eng::ui::ImageView* getSlot() const { return m_pFrame; }
    void setOpenBtn() {}
    void setCloseBtn() {}

    int getPass() const { return m_nPass; }
    int getTrack() const { return m_nTrack; }
    int getStep() const { return m_nStep; }
    int getKind() const { return m_nKind; }
    int getAmount() const { return m_nAmount; }
    // Points the step needs: 5 per step, pass 2 after pass 1's 60.
    int threshold() const { return 5 * m_nStep + (m_nPass == 2 ? 60 : 0); }
    State getState() const { return m_state; }
    C_Button* getClaimButton() const { return m_pClaimButton; }
    C_Button* getIconButton() const { return m_pIcon; }
    eng::Label* getStatusLabel() const { return m_pStatusLabel; }
    eng::Label* getButtonLabel() const { return m_pButtonLabel; }
    eng::Label* getAmountLabel() const { return m_pAmountLabel; }
    // The icon of a reward kind ("" for kinds without one).
    static std::string iconFor(int kind);

protected:
    C_Shop_Pass_Row(int pass, int track) : m_nPass(pass), m_nTrack(track) {}

private:
    void showClaimed();
    void onClaim();
    void grant();

    eng::Node* m_pLayer = nullptr;
    eng::ui::ImageView* m_pFrame = nullptr;
    C_Button* m_pIcon = nullptr;
    eng::Label* m_pAmountLabel = nullptr;
    eng::Label* m_pButtonLabel = nullptr;
    eng::Label* m_pTitleLabel = nullptr;
    eng::Label* m_pStatusLabel = nullptr;
    C_Button* m_pClaimButton = nullptr;
    int m_nStep = 0;
    int m_nKind = 0;
    int m_nAmount = 0;
    int m_nPass, m_nTrack;
    State m_state = State::Below;
};
