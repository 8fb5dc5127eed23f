#pragma once
// The box that confirms entering the selected guild boss: its name and number, the entries left
// today out of 2, enter (result tag 61) and cancel (tag 11). It starts nothing itself: the guild
// screen's result handler uses the entry and starts the battle.
#include "ui/C_PLAIN_POP.h"

namespace eng { class Label; class Sprite; }
class C_Button;

class PopupGuildBossEnter : public C_PLAIN_POP {
public:
    static constexpr int kEnterTag = 61;
    static constexpr int kCancelTag = 11;
    static constexpr int kDailyEntries = 2;

    static PopupGuildBossEnter* create();
    // Builds the box for C_DATA_MANAGER::getBossGuildNum(), reading its entries once.
    bool onInit() override;

    eng::Sprite* getFrame() const { return m_pFrame; }
    C_Button* getEnterButton() const { return m_pEnter; }
    C_Button* getCancelButton() const { return m_pCancel; }
    C_Button* getCloseButton() const { return m_pClose; }
    eng::Label* getBossName() const { return m_pBossName; }
    eng::Label* getBossNumber() const { return m_pBossNumber; }
    eng::Label* getEntries() const { return m_pEntries; }

private:
    std::string m_strName = "pop_guild_boss";
    eng::Sprite* m_pFrame = nullptr;
    C_Button* m_pEnter = nullptr;
    C_Button* m_pCancel = nullptr;
    C_Button* m_pClose = nullptr;
    eng::Label* m_pBossName = nullptr;
    eng::Label* m_pBossNumber = nullptr;
    eng::Label* m_pEntries = nullptr;
};
