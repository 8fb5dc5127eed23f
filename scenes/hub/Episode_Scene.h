#pragma once
// One story episode told in three pages: a slowly zooming picture behind a dark box in which the
// page's text is typed letter by letter. A tap completes the text or turns the page; the last
// page's tap (or its continue button) pops the scene back to the screen that pushed it.
#include <array>
#include <string>

#include "engine/core/Scene.h"

class C_Button;
namespace eng {
class Label;
class Sprite;
}  // namespace eng

class Episode_Scene : public eng::Layer {
public:
    static constexpr float kLetterInterval = 0.05f;
    static constexpr float kFirstLetterDelay = 0.3f;
    static constexpr int kPages = 3;

    static eng::Scene* scene();
    static Episode_Scene* create();
    bool init() override;
    void draw(eng::DrawContext&) override {}
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch*, eng::Event*) override {}
    // Completes the typing, turns the page, or (on the last page) leaves.
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onTouchCancelled(eng::Touch*, eng::Event*) override {}

    void setBgSound();
    // Shows the current page's picture, fading in and zooming.
    void setBgAnimation();
    void writeLetter(float dt);
    void viewNextText();
    void viewAllText();
    void gotoGame() {}
    // Byte offset after the first n letters of text (whole UTF-8 letters).
    static int getNthChar_UTF8(const std::string& text, int n);
    // The skip button: like a tap, but on the last page it only completes and shows the way out.
    void onSkip();

    // --- Read-outs.
    int getPage() const { return page; }
    bool isTypingFinished() const { return typingFinished; }
    const std::string& getFullText() const { return fullText; }
    const std::string& getShownText() const { return shownText; }
    eng::Label* getTitleLabel() const { return titleLabel; }
    eng::Label* getTypedLabel() const { return typedLabel; }
    C_Button* getContinueButton() const { return continueButton; }
    eng::Sprite* getPicture(int k) const { return pictures[static_cast<size_t>(k)]; }
    // The text key of page `page` of episode `episode` (0 the first), and of its title. The
    // titles of the first three number 1..3, just below the first page (4); a later title
    // would fall on a page's number, so it has its own "TEXT_EPISODE_TITLE_%d".
    static std::string pageKey(int episode, int page);
    static std::string titleKey(int episode);
    // The title of the last episode of `cleared` told, empty before the first.
    static std::string clearedTitle(int cleared);
    void describe(std::vector<std::pair<std::string, std::string>>& out) const override;

private:
    // Leaves for the screen below with the hub's music.
    void leave();
    void showContinue();

    int page = 0;
    int episode = 0;
    std::array<eng::Sprite*, kPages> pictures{};
    C_Button* continueButton = nullptr;
    eng::Label* continueLabel = nullptr;
    eng::Label* titleLabel = nullptr;
    eng::Size visibleSize;
    eng::Vec2 visibleOrigin;
    eng::Size winSize;
    std::string fullText;
    std::string shownText;
    int lettersTyped = 0;
    eng::Label* typedLabel = nullptr;
    bool typingFinished = false;
    bool left = false;
};
