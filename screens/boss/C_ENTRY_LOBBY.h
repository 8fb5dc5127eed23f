#pragma once
// What the raid and tower lobbies share: the full-screen frame with its title, back and close
// (which give the lobby layer, when one is kept, its sight back and delete the lobby), the
// currency boxes with their shop "+" buttons, refreshed every 0.1 s, and the information panel
// on the right with its title, description, recommended power, five reward icons and the enter
// and ranking buttons.
#include <string>

#include "ui/C_CURRENCY_BAR.h"
#include "ui/C_PLAIN_POP.h"

namespace eng { class Label; class Layer; class Sprite; }
class C_Button;

class C_ENTRY_LOBBY : public C_PLAIN_POP {
public:
    void updateText(float dt);
    // Closes the lobby as its back and close buttons do.
    void pressClose();
    // A child's answer: logged and the child deleted.
    void popCallback_Ok(eng::Ref* child) override;
    void setUpdate() override {}
    // The one-time tutorial of step 0, 1 or 2 (kinds 9, 10, 11); nothing calls it.
    void setTutorial(int step);

    eng::Layer* getPanelLayer() const { return m_pPanel; }
    C_Button* getEnterButton() const { return m_pEnter; }
    C_Button* getRankingButton() const { return m_pRankingButton; }
    eng::Label* getEnterCaption() const { return m_pEnterCaption; }
    eng::Label* getRecommendLabel() const { return m_pRecommend; }
    const C_CURRENCY_BAR& getCurrency() const { return m_currency; }

protected:
    struct Look {
        std::string background;
        float backgroundScale;
        std::string title;
        std::string panelTitle, panelTop, panelInfo, panelReward, panelDesc;
        const char* rewardIcons[5];
    };
    void buildLobby(const Look& look);

    eng::Sprite* m_pBg = nullptr;
    eng::Layer* m_pPanel = nullptr;
    eng::Sprite* m_pBoxes[3] = {};
    eng::Label* m_pTitle = nullptr;
    eng::Label* m_pTop = nullptr;
    eng::Label* m_pInfo = nullptr;
    eng::Label* m_pReward = nullptr;
    eng::Label* m_pDesc = nullptr;
    eng::Label* m_pRecommend = nullptr;
    C_Button* m_pEnter = nullptr;
    eng::Label* m_pEnterCaption = nullptr;
    C_Button* m_pRankingButton = nullptr;
    C_CURRENCY_BAR m_currency;
};
