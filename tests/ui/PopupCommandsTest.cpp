/*
 * Sends text commands through the command channel and checks both the JSON reply and what they did
 * to the popup stack or the toast list. The helper `run` hands a line to the channel and parses
 * the answer, so each check reads `ok` from the reply and then looks at the manager itself. The
 * cases of one test share one stack, so their order matters: each expected count builds on the
 * commands before it.
 */
#include <gtest/gtest.h>

#include "engine/harness/CommandChannel.h"
#include "engine/harness/SceneDump.h"
#include "tests/ui/UiFixture.h"
#include "ui/C_SIMPLEPOP_MGR.h"
#include "ui/PopupCommands.h"

namespace {

class PopupCommandsTest : public ui_test::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        installPopupCommands();
    }
    // The dump section goes before the toast manager it reports on, and the base fixture drops the
    // popup factory last.
    void TearDown() override {
        eng::SceneDump::instance().removeSection("toasts");
        C_SIMPLEPOP_MGR::release();
        UiFixture::TearDown();
    }
    static Json::Value run(const std::string& line) {
        Json::Value reply;
        Json::Reader().parse(eng::CommandChannel::instance().execute(line), reply);
        return reply;
    }
};

TEST_F(PopupCommandsTest, OpenCloseAndRefuse) {
    struct Case {
        const char* line;
        bool ok;
        int count;
    };
    // The third column is the stack size after the command. A refused command leaves it as it was:
    // 77 and 44 make 2, five bad opens and an unknown close keep 2, then a plain close takes one
    // off.
    const Case cases[] = {
        {"popup 77", true, 1},
        {"popup 44", true, 2},
        {"popup 98", false, 2},  // its class missing: the builder below makes nothing
        {"popup 4", false, 2},
        {"popup 162", false, 2},
        {"popup x", false, 2},
        {"popup_close nope", false, 2},
        {"popup_close", true, 1},
        {"popup 77", true, 2},
        {"popup 77 main", true, 3},  // on the main scene layer
        {"popup 77 side", false, 3},
        {"popup 77 main more", false, 3},
        {"popup_close all", true, 0},
        {"popup_close", false, 0},
    };
    C_POPUP_MGR::setBuilder(98, [] { return static_cast<Custom_Pop*>(nullptr); });
    for (const Case& c : cases) {
        Json::Value r = run(c.line);
        EXPECT_EQ(r["ok"].asBool(), c.ok) << c.line << " " << r.toStyledString();
        EXPECT_EQ(mgr->getPopupNowCount(), c.count) << c.line;
    }
    C_POPUP_MGR::setBuilder(98, nullptr);
}

TEST_F(PopupCommandsTest, ToastShowsInTheDump) {
    EXPECT_FALSE(run("toast")["ok"].asBool());
    EXPECT_TRUE(run("toast hello there")["ok"].asBool());
    Json::Value dump = eng::SceneDump::instance().toJson();
    ASSERT_EQ(dump["sections"]["toasts"]["messages"].size(), 1u);
    EXPECT_EQ(dump["sections"]["toasts"]["messages"][0].asString(), "hello there");
}

}  // namespace

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/C_MESSAGE_BOX.h"

namespace {

// A message box opened by the command is filled as its commonest opener fills it, and any of
// its buttons closes it.
TEST_F(PopupCommandsTest, MessageBoxesComeFilledAndCloseOnTheirButtons) {
    struct Case {
        const char* line;
        size_t buttons;
        bool secondLine;
    } cases[] = {{"popup 42", 2, true}, {"popup 43", 2, true}, {"popup 44", 2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ASSERT_TRUE(run(c.line)["ok"].asBool());
        auto* box = dynamic_cast<C_MESSAGE_BOX*>(mgr->getPopupList().back());
        ASSERT_NE(box, nullptr);
        ASSERT_NE(box->getBackgroundImage(), nullptr) << "the panel";
        EXPECT_FALSE(box->getTitle()->getString().empty());
        EXPECT_FALSE(box->getMessage()->getString().empty());
        EXPECT_EQ(!box->getMessage1()->getString().empty(), c.secondLine);
        // Counts direct children alone; a button nested deeper in the panel would not be found.
        std::vector<eng::ui::Button*> buttons;
        for (eng::Node* n : box->getChildren())
            if (auto* b = dynamic_cast<eng::ui::Button*>(n)) buttons.push_back(b);
        ASSERT_EQ(buttons.size(), c.buttons);
        // Calls the handler directly with the end of a touch, so no tap position is needed. The
        // box must close here, or the next case would not start from an empty stack.
        box->onBtnClickCallbackFnc(buttons.back(), eng::ui::TouchEventType::ENDED);
        EXPECT_EQ(mgr->getPopupNowCount(), 0);
    }
}

}  // namespace
