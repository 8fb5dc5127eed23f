#include <gtest/gtest.h>
#include "tests/support/BuildPaths.h"

#include <string>

#include "engine/files/FileUtils.h"
#include "engine/visuals/AssetGenerator.h"
#include "engine/visuals/AssetManifest.h"
#include "tests/support/EngineFixture.h"

namespace {

// The title loads its atlas pages from the shipped data set: they must be what the generator
// makes of the current manifest, or frames added to the manifest would be missing in the game.
TEST(TitleAtlasPages, ShippedPagesMatchTheManifest) {
    const std::string data = testing_support::sourceDir() + "/data";
    auto* fu = eng::FileUtils::getInstance();
    const auto entries = eng::AssetManifest::parse(fu->getStringFromFile(data + "/assets/manifest.txt"));
    testing_support::TempDir out;
    const auto result = eng::AssetGenerator::generate(entries, out.path(), false);
    ASSERT_TRUE(result.errors.empty());
    for (const char* page : {"thornwick_sample", "thornwick_sample_02", "thornwick_equip_01", "thornwick_equip_02",
                             "thornwick_character_01", "thornwick_character_02", "thornwick_item_01",
                             "thornwick_gacha_01", "thornwick_gacha_02", "thornwick_card_01", "thornwick_rune_01",
                             "thornwick_shop_01", "thornwick_item_02", "thornwick_enter_result",
                             "thornwick_lobby_building"}) {
        for (const char* ext : {".pkm", ".plist"}) {
            const std::string rel = std::string("ui/plist/") + page + ext;
            const auto shipped = fu->getDataFromFile(data + "/" + rel);
            ASSERT_FALSE(shipped.empty()) << rel << " is not shipped";
            EXPECT_EQ(shipped, fu->getDataFromFile(out.file(rel)))
                << rel << " is out of date: run build/tools/asset_gen --pages-only";
        }
    }
}

}  // namespace
