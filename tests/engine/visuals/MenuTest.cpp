/*
 * Feeds touches into the engine through InputInjector and checks which menu item callbacks run.
 * Down, move and up are separated by frame steps so that the selected state can be read between
 * them, while taps are checked straight after the call. Both callbacks append to one captured
 * vector, so its contents show who fired and in which order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/InputInjector.h"
#include "engine/visuals/Menu.h"
#include "engine/visuals/Sprite.h"
#include "engine/visuals/Texture.h"
#include "tests/support/EngineFixture.h"

using namespace eng;

namespace {

// Opaque white image: four bytes per pixel, all 255, so a 40 x 20 box takes 3200 bytes.
Sprite* box(int w, int h) {
    return Sprite::createWithTexture(Texture::create(w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h * 4, 255)));
}

class MenuTest : public testing_support::EngineFixture {};

TEST_F(MenuTest, ItemFiresWhenTheFingerLiftsOnItAndShowsItsSelectedImageMeanwhile) {
    Scene* scene = runScene();
    std::vector<std::string> fired;
    Sprite* selectedImage = box(40, 20);
    auto* a = MenuItemSprite::create(box(40, 20), selectedImage, [&](Ref*) { fired.push_back("a"); });
    auto* b = MenuItemImage::create("missing_normal.png", "missing_selected.png", [&](Ref*) { fired.push_back("b"); });
    Menu* menu = Menu::create({a, b});
    menu->setPosition(100, 100);
    a->setPosition(0, 0);    // covers 80..120 x 90..110
    b->setPosition(0, -60);  // a 64 x 64 placeholder around (100, 40)
    scene->addChild(menu);
    step(1);
    EXPECT_EQ(b->getContentSize(), Size(64, 64)) << "missing images still give an item of a known size";

    InputInjector::down(0, {100, 100});
    step(1);
    EXPECT_TRUE(a->isSelected());
    EXPECT_TRUE(selectedImage->isVisible());
    InputInjector::up(0, {100, 100});
    step(1);
    EXPECT_FALSE(a->isSelected());
    EXPECT_EQ(fired, (std::vector<std::string>{"a"}));

    // Sliding off before lifting fires nothing.
    InputInjector::down(0, {100, 100});
    step(1);
    // Outside both items, so the lift has no item to fire.
    InputInjector::move(0, {300, 300});
    step(1);
    InputInjector::up(0, {300, 300});
    step(1);
    EXPECT_EQ(fired.size(), 1u);

    InputInjector::tap({100, 40});
    EXPECT_EQ(fired, (std::vector<std::string>{"a", "b"}));
    // The same tap point fired a before; disabled, it must leave the count at 2.
    a->setEnabled(false);
    InputInjector::tap({100, 100});
    EXPECT_EQ(fired.size(), 2u);
}

}  // namespace
