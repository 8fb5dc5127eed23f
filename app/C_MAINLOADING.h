#pragma once
// The title: starts every shared manager in a fixed order, shows the title picture while the UI
// atlases load in the background, preloads the sound list, writes the first-run defaults on a
// fresh install, checks the version, then offers tap-to-play (returning player) or sign-in and
// guest play (new player), and hands over to the boot scenes.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/ui/Widget.h"

class C_Button;

namespace eng {
class Label;
class ProgressTimer;
class Sprite;
}

class C_MAINLOADING : public eng::Layer {
public:
    static constexpr int kAtlasCount = 15;

    // A scene holding a new, initialised title layer.
    static eng::Scene* scene();
    static C_MAINLOADING* create();
    ~C_MAINLOADING() override;

    // Leaving frees the title's large pictures and every unused texture.
    void onExit() override;
    // Keeps the percentage label in step with the loads, and hides it once ready.
    void draw(eng::DrawContext& ctx) override;
    bool init() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onTouchCancelled(eng::Touch* touch, eng::Event* event) override;

    // Leaves the title for the loading, nickname or intro scene (nothing while loading).
    void gotoGame();
    // Preloads every sound of the sound list.
    void soundLoding();
    void setLoadingBar();
    void setLanList();
    void loadData();
    void openLanList();
    void closeLanList();
    void setLanText(int language);
    // A one-line welcome below the centre of the title, in the first self-removing text box.
    void showGreeting();
    // A label that pops up at (x, y), rises 10 points, stays 3 s and removes itself (named
    // "textbox"); the second form sits on the "textbox_s.png" frame, in colour, with a sound.
    void autoDeleteTextbox(const std::string& text, float x, float y);
    void autoDeleteTextbox(const std::string& text, float x, float y, float seconds, float fontSize, uint8_t r,
                           uint8_t g, uint8_t b);
    void jsonSample() {}
    void hideAdmob() {}

    // The first-run defaults writer and the marker that ends it (both run at the end of a delay).
    void writeFirstRunDefaults(float dt);
    void markFirstRunDone(float dt);

    // --- State for the harness and tests
    int getAtlasCount() const { return m_nAtlasCount; }
    bool isLoading() const { return m_bLoading; }
    bool isFirstRunDone() const { return m_bFirstRunDone; }
    eng::Label* getLoadingLabel() const { return m_pLoadingLabel; }
    eng::ProgressTimer* getLoadingBar() const { return m_pBarFill; }
    // Names of the managers' start-up calls of the latest title, in the order they ran.
    static const std::vector<std::string>& startupOrder();
    void describe(std::vector<std::pair<std::string, std::string>>& out) const override;

private:
    void startManagers();
    void atlasStep(int step);
    void atlasDone(int step);
    void readinessCheck(float dt);
    void signInPoll(float dt);
    void secondSignInPoll(float dt);
    void newAccountPoll(float dt);
    void recoveryPoll(float dt);
    void onSignInButton();
    void onGuestButton();
    void zoomTitlePicture();
    void titleAnimationEnd();
    // A button whose release runs `onTap`; PLIST names are atlas frames, LOCAL ones image files.
    C_Button* makeButton(const std::string& name, const std::string& image, eng::ui::TextureResType type,
                         std::function<void()> onTap);
    bool isNameStored() const;
    eng::Label* makeLabel(const std::string& text, float size, int outline) const;

    eng::Size m_visibleSize;
    eng::Vec2 m_visibleOrigin;
    eng::Size m_winSize;
    eng::Vec2 m_center;
    int m_nAtlasCount = 0;
    bool m_bLoading = true;
    bool m_bFirstRunDone = false;
    bool m_bBgmDefault = true, m_bEffectDefault = true, m_bVibrateDefault = false;

    eng::Sprite* m_pIllust = nullptr;
    eng::Sprite* m_pLogo = nullptr;
    eng::Label* m_pLoadingLabel = nullptr;
    eng::Sprite* m_pBarBack = nullptr;
    eng::ProgressTimer* m_pBarFill = nullptr;

    C_Button* m_pSignInButton = nullptr;
    C_Button* m_pGuestButton = nullptr;
    C_Button* m_pTapButton = nullptr;
    C_Button* m_pLanButton = nullptr;
    C_Button* m_pLanEntry[2] = {nullptr, nullptr};
    C_Button* m_pBackupButton = nullptr;
    eng::Label* m_pLanLabel = nullptr;
    std::string m_strLanName[10];
};
