// The screen-capture handler the backup, coupon and referral boxes keep: on success the layer
// holding the box is drawn into a window-sized picture saved as "Image_Save.png".
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/files/FileUtils.h"
#include "engine/render/RenderService.h"
#include "engine/visuals/ImageCodec.h"
#include "screens/dialogue/PopupRecommend.h"
#include "screens/settings/PopupCoupon.h"
#include "screens/system/PopupSave.h"
#include "tests/screens/ScreenFixture.h"

using namespace eng;

namespace screens_test {
namespace {

class ScreenCaptureTest : public ScreenFixture {};

TEST_F(ScreenCaptureTest, ASucceededCaptureSavesTheLayerHoldingTheBoxAndAFailedOneSavesNothing) {
    struct Case {
        const char* name;
        int value;
        std::function<void(Custom_Pop*, bool)> captured;
    };
    const Case cases[] = {
        {"backup code box", 76, [](Custom_Pop* p, bool ok) { dynamic_cast<PopupSave*>(p)->afterCaptured(ok, "shot"); }},
        {"coupon box", 94, [](Custom_Pop* p, bool ok) { dynamic_cast<PopupCoupon*>(p)->afterCaptured(ok, "shot"); }},
        {"referral box", 38, [](Custom_Pop* p, bool ok) { dynamic_cast<PopupRecommend*>(p)->afterCaptured(ok, "shot"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Custom_Pop* box = open<Custom_Pop>(c.value);
        ASSERT_NE(box, nullptr);
        advance(1);
        const std::string file = FileUtils::getInstance()->getWritablePath() + "Image_Save.png";

        c.captured(box, false);
        EXPECT_FALSE(FileUtils::getInstance()->isFileExist(file));

        c.captured(box, true);
        Bytes bytes = FileUtils::getInstance()->getDataFromFile(file);
        DecodedImage shot = ImageCodec::decode(bytes.data(), bytes.size());
        ASSERT_TRUE(shot.ok());
        ASSERT_EQ(shot.width, 480);
        ASSERT_EQ(shot.height, 270);
        // The saved picture is the screen as the window shows it, box and all (the hub's own
        // scene holds nothing else): compare it with a frame rendered at the same size.
        std::vector<uint8_t> frame;
        int w = 480, h = 270;
        ASSERT_TRUE(RenderService::instance().capture(frame, w, h));
        const Rect boxOnScreen = box->getBoundingBox();
        int drawn = 0, same = 0, samples = 0;
        for (int y = 20; y < h; y += 25)
            for (int x = 20; x < w; x += 25) {
                const size_t i = (static_cast<size_t>(y) * w + x) * 4;
                ++samples;
                if (shot.rgba[i + 3] > 0) ++drawn;
                if (shot.rgba[i] == frame[i] && shot.rgba[i + 1] == frame[i + 1] && shot.rgba[i + 2] == frame[i + 2]) ++same;
            }
        EXPECT_GT(drawn, samples / 4) << "the box's layer is drawn into the picture (" << boxOnScreen.size.width << " wide)";
        EXPECT_GT(same, samples * 9 / 10) << "and stands where the window shows it";
    }
}

}  // namespace
}  // namespace screens_test
