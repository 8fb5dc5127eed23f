/*
 * Builds one mail row from a Look and hands back its parts, so that the cell can reach them later.
 * The parts hang on the background image, itself a child of the cell, so moving the background
 * moves the whole row.
 */
#include "screens/mail/C_MAIL_ROW.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "ui/C_Button.h"
#include "ui/C_SCREEN_PARTS.h"

using namespace C_SCREEN_PARTS;

namespace C_MAIL_ROW {

Parts build(eng::ui::Layout* cell, const Look& look, std::function<void()> pressed) {
    Parts p;
    p.background = eng::ui::ImageView::create("04_character_post_box_02.png", eng::ui::TextureResType::PLIST);
    p.background->setName("row_background");
    p.background->setScale(1.1f);
    cell->addChild(p.background);
    const eng::Size s = p.background->getContentSize();
    const float w = s.width, h = s.height;
    p.icon = addSprite(p.background, look.icon, {30, h / 2});
    // The icon and the button may be null and are checked; the caption then stays null along with
    // a missing button.
    if (p.icon) {
        p.icon->setName("row_icon");
        p.icon->setScale(look.iconScale);
    }
    p.title = addLabel(p.background, look.title, 3, {w / 2 - 110, h / 2 + 7}, eng::Color3B::WHITE, false);
    p.title->setName("row_title");
    // Anchored at its left edge, the title grows to the right: in a frame 400 wide it starts at x
    // 90. The two lines below are anchored at their top left and hang down from their y.
    p.title->setAnchorPoint({0, 0.5f});
    p.text = addLabel(p.background, look.text, 2, {w / 2 - 110, h / 2 + 2}, {166, 161, 139}, false);
    p.text->setName("row_text");
    p.text->setAnchorPoint({0, 1});
    p.info = addLabel(p.background, text(look.infoKey), 1, {w / 2 - 110, h / 2 - 8}, {255, 156, 0}, false);
    p.info->setAnchorPoint({0, 1});
    p.button = addButton(p.background, look.buttonFrame, {w / 2 + look.buttonDx, h / 2}, std::move(pressed));
    if (p.button) {
        p.button->setName("row_button");
        p.caption = addCaption(p.button, text(look.captionKey), 3);
    }
    return p;
}

}  // namespace C_MAIL_ROW
