/*
 * Builds a dialogue box from two dark panels, a name, an animated figure, a text line and close
 * and skip buttons, then steps the figure through the rows of a data table. buildLayout has to run
 * first, since it creates the nodes and attaches the writer to the text label. After that
 * advancePrincessRows either finishes the current line or moves on through nextPrincessRow and
 * dressPrincess, steered by the writer's complete flag and the row counters.
 */
#include "screens/dialogue/C_DIALOGUE_BOX.h"

#include <climits>
#include <cstdlib>

#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_SCREEN_PARTS.h"

using namespace C_SCREEN_PARTS;

namespace {
eng::Sprite* blackBox(float w, float h, int opacity) {
    eng::Sprite* s = eng::Sprite::create("images/black-100x100.png");
    if (!s) return nullptr;
    s->setTextureRect(eng::Rect(0, 0, w, h));
    s->setOpacity(opacity);
    return s;
}
}  // namespace

void C_DIALOGUE_BOX::buildLayout(const Look& look, int closeTag, std::function<void()> onClose) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    m_pUpperBox = blackBox(270, 90, 100);
    m_pUpperBox->setName("upper_box");
    m_pUpperBox->setPosition(look.upperAt);
    addChild(m_pUpperBox);
    const eng::Size ub = m_pUpperBox->getContentSize();
    m_pLowerBox = blackBox(270, 70, 150);
    m_pLowerBox->setName("lower_box");
    m_pLowerBox->setPosition(look.lowerAt);
    const eng::Size lb = m_pLowerBox->getContentSize();

    // Both panels are 270 wide, so the choice only changes the height: the label's centre sits at
    // 90 + 7 = 97 or 70 + 7 = 77, measured in the upper box, which is its parent either way.
    const eng::Size nameBox = look.nameByLowerBox ? lb : ub;
    m_pNameLabel = addLabel(m_pUpperBox, "", look.nameSlot, {nameBox.width - 10, nameBox.height + 7}, {0, 234, 255});
    m_pNameLabel->setName("name_label");
    m_pNameLabel->setAnchorPoint({1, 0.5f});

    m_pCloseButton = addButton(m_pUpperBox, look.closeFrame, look.closeAt, std::move(onClose), closeTag,
                               look.princessTitle ? INT_MAX : 0);
    if (m_pCloseButton) {
        m_pCloseButton->setName("close_button");
        m_pCloseButton->setTitleText(text("TEXT_MAIN_91"));
        m_pCloseButton->setTitleFontName(dm->getFontList());
        if (look.princessTitle) {
            m_pCloseButton->setTitleFontSize(dm->getFontSize()[3]);
            if (eng::Label* t = m_pCloseButton->getTitleLabel()) t->enableOutline(eng::Color4B::BLACK, 1);
            m_pCloseButton->setScaleX(dm->getFontScaleX()[3]);
        }
        m_pCloseButton->setVisible(look.closeShown);
    }

    m_pPrincess = eng::SkeletonNode::createWithFiles("character/princess/skeleton.json", "character/princess/skeleton.atlas");
    if (m_pPrincess) {
        m_pPrincess->setName("princess");
        m_pPrincess->setTimeScale(0.8f);
        m_pPrincess->setScale(0.4f);
        m_pPrincess->setPosition(look.princessAt);
        addChild(m_pPrincess, INT_MAX - 1);
        setEffectSkeleton(m_pPrincess);
    }
    // Added one order above the princess, so the text panel covers her where they overlap.
    addChild(m_pLowerBox, INT_MAX);

    m_pSkipButton = addButton(m_pLowerBox, "skip.png", {lb.width - look.skipInset, lb.height / 2}, [this] { skip(); },
                              look.skipTag);
    if (m_pSkipButton) {
        m_pSkipButton->setName("skip_button");
        m_pSkipButton->setScale(look.skipScale);
        // Read after the button is placed. MoveTo goes to fixed points, 3 to the right in 0.2 s
        // and back in 0.5 s, so the endless nudge does not drift.
        const eng::Vec2 at = m_pSkipButton->getPosition();
        m_pSkipButton->runAction(eng::RepeatForever::create(eng::Sequence::create(
            eng::MoveTo::create(0.2f, at + eng::Vec2(3, 0)), eng::MoveTo::create(0.5f, at))));
    }
    if (look.centredText) {
        m_pTextLabel = addLabel(m_pLowerBox, "", 3, {lb.width / 2, lb.height / 2});
        m_pTextLabel->setHorizontalAlignment(eng::TextHAlignment::CENTER);
    } else {
        m_pTextLabel = addLabel(m_pLowerBox, "", 3, {lb.width / 2 + look.textX, lb.height / 2});
        m_pTextLabel->setAnchorPoint({0, 0.5f});
        m_pTextLabel->setHorizontalAlignment(eng::TextHAlignment::LEFT);
    }
    m_pTextLabel->setName("text_label");
    m_writer.attach(this, m_pTextLabel);
}

const char* C_DIALOGUE_BOX::cell(const char* table, int row, int col) const {
    return C_DATA_MANAGER::init()->getXmlGameData(table, row, col);
}

// Column 2 names the attachment for the "tutorial" slot and column 5 the looping animation. Rows
// of 0 or less leave her as she is.
void C_DIALOGUE_BOX::dressPrincess(const char* table, int row) {
    if (!m_pPrincess || row <= 0) return;
    m_pPrincess->setAttachment("tutorial", cell(table, row, 2));
    m_pPrincess->setAnimation(0, cell(table, row, 5), true);
}

void C_DIALOGUE_BOX::viewAllText() { m_writer.viewAllText(); }

void C_DIALOGUE_BOX::nextPrincessRow(const char* table) {
    // On the last row the counter stays put and that row is applied again. The name changes only
    // where column 4 reads 4; other rows keep the name set before.
    if (m_nRow < m_nLastRow) ++m_nRow;
    dressPrincess(table, m_nRow);
    if (std::atoi(cell(table, m_nRow, 4)) == 4) m_strName = C_DATA_MANAGER::init()->getUserName();
    if (m_pNameLabel) m_pNameLabel->setString(m_strName);
    // The rows carry no words of their own: the line is empty.
    m_writer.start("", kLetterInterval, kFirstLetterDelay);
}

// Returns true only on the last row, tested before the writer is looked at. From row 3 of 5, a
// call during writing completes the line, the next one moves to row 4, and both return false.
bool C_DIALOGUE_BOX::advancePrincessRows(const char* table) {
    if (m_nRow >= m_nLastRow) return true;
    if (m_writer.isComplete()) {
        m_writer.setComplete(false);
        nextPrincessRow(table);
    } else {
        m_writer.setComplete(true);
        viewAllText();
    }
    return false;
}
