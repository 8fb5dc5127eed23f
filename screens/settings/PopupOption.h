#pragma once
// The options screen: a settings page (manual server save with a ten-minute cool-down, the
// backup-code box, five switches, coupon, control layout, language, the two volume sliders and a
// header with the account number, server and version) and a community page (social page, store
// page, support mail, other titles, credits). Its captions are set again every frame, so a new
// language shows at once.
#include <array>
#include <string>

#include "engine/ui/Slider.h"
#include "ui/C_PLAIN_POP.h"

namespace eng { class Label; class Sprite; class Scale9Sprite; }
class C_Button;

class PopupOption : public C_PLAIN_POP {
public:
    enum Slot { SAVE, BACKUP, PUSH, SCREEN, VIBRATE, BURN_IN, BATTERY, COUPON, JOYSTICK, LANGUAGE, SLOTS };
    static constexpr int kSavePeriod = 600;
    static constexpr int kLoadPeriod = 86400;
    // Settings of the community page's links (the maker's page ids and addresses).
    static constexpr const char* kSocialAppSetting = "social_page_app_url";
    static constexpr const char* kSocialWebSetting = "social_page_web_url";
    static constexpr const char* kStoreIdSetting = "store_app_id";

    static PopupOption* create();
    bool onInit() override;
    void setOptionList();
    void setDescription();
    // The save and load cool-downs worked out again from the stored times.
    int setSaveTime();
    int setLoadTime();
    void updateTimeSave(float dt);
    void updateTimeLoad(float dt);
    // The volume sliders (tag 0 effects, tag 1 music).
    void ValueChanged(eng::Ref* sender, eng::ui::Slider::EventType type);
    void onPostUserDataSave();
    void checkSignIn(float dt);
    void popCallback_Ok(eng::Ref* sender) override { closeChild(sender); }
    // The captions again, in the language now set.
    void draw(eng::DrawContext& ctx) override;

    // Button actions (touch end).
    void pressSetting(int slot);
    void pressCommunity(int slot);
    void exitScreen();
    void backScreen();
    void showTab(bool settings);
    void copyId();

    int getSaveCoolDown() const { return m_nSaveCoolDown; }
    int getLoadCoolDown() const { return m_nLoadCoolDown; }
    bool isChanged() const { return m_bChanged; }
    C_Button* getSettingButton(int i) const { return m_pSetButton[i]; }
    C_Button* getCommunityButton(int i) const { return m_pComButton[i]; }
    eng::Sprite* getOffMark(int i) const { return m_pOffMark[i]; }
    eng::Label* getSettingCaption(int i) const { return m_pSetCaption[i]; }
    eng::Label* getCommunityCaption(int i) const { return m_pComCaption[i]; }
    eng::Sprite* getSettingFrame(int i) const { return m_pSetFrame[i]; }
    eng::Sprite* getCommunityFrame(int i) const { return m_pComFrame[i]; }
    eng::Label* getSaveCountdown() const { return m_pSaveCountdown; }
    eng::Label* getServerLabel() const { return m_pServerLabel; }
    eng::ui::Slider* getEffectSlider() const { return m_pEffectSlider; }
    eng::ui::Slider* getMusicSlider() const { return m_pMusicSlider; }
    eng::Scale9Sprite* getSettingsPanel() const { return m_pSetPanel; }
    eng::Scale9Sprite* getCommunityPanel() const { return m_pComPanel; }
    C_Button* getSettingsTab() const { return m_pSetTab; }
    C_Button* getCommunityTab() const { return m_pComTab; }

private:
    void refreshCaptions();
    void showOffMark(int slot, bool off);
    void refreshSaveButton();

    eng::Scale9Sprite* m_pSetPanel = nullptr;
    eng::Scale9Sprite* m_pComPanel = nullptr;
    C_Button* m_pSetTab = nullptr;
    C_Button* m_pComTab = nullptr;
    std::array<C_Button*, SLOTS> m_pSetButton{};
    std::array<eng::Sprite*, SLOTS> m_pOffMark{};
    std::array<eng::Label*, SLOTS> m_pSetCaption{};
    std::array<eng::Sprite*, SLOTS> m_pSetFrame{};
    eng::Label* m_pServerLabel = nullptr;
    std::array<C_Button*, SLOTS> m_pComButton{};
    std::array<eng::Label*, SLOTS> m_pComCaption{};
    std::array<eng::Sprite*, SLOTS> m_pComFrame{};
    eng::Label* m_pSetTabCaption = nullptr;
    eng::Label* m_pComTabCaption = nullptr;
    eng::ui::Slider* m_pEffectSlider = nullptr;
    eng::ui::Slider* m_pMusicSlider = nullptr;
    const char* m_strName = "pop_option";
    eng::Label* m_pSaveCountdown = nullptr;
    int m_nSaveCoolDown = 0;
    int m_nSavePeriod = kSavePeriod;
    eng::Label* m_pLoadCountdown = nullptr;
    int m_nLoadCoolDown = 0;
    int m_nLoadPeriod = kLoadPeriod;
    float m_fEffectVolume = 1, m_fMusicVolume = 1;
    bool m_bChanged = false;
};
