// The popup classes the factory can build: one case per class. A screen that lands its popup
// adds its case here; every other value gives null until then.
#include "ui/C_POPUP_MGR.h"
#include "screens/boss/PopupAutoReset.h"
#include "screens/boss/PopupAutoRestart.h"
#include "screens/boss/PopupBoss.h"
#include "screens/boss/PopupInfinity.h"
#include "screens/boss/PopupInfinityUpgrade.h"
#include "screens/boss/PopupRaid.h"
#include "screens/boss/PopupTower.h"
#include "screens/boss/PopupBossEnter.h"
#include "screens/boss/PopupRaidEnter.h"
#include "screens/boss/PopupReset.h"
#include "screens/boss/PopupWeekEnter.h"
#include "screens/boss/PopupWorldBossEnter.h"
#include "screens/boss/PopupYouDie.h"
#include "screens/arena/PopupCompetition.h"
#include "screens/arena/PopupPvpItem.h"
#include "screens/arena/PopupPvpSearch.h"
#include "screens/chat/PopupChatting.h"
#include "screens/ranking/PopupRanking.h"
#include "screens/ranking/PopupRankingAll.h"
#include "screens/ranking/PopupRankingList.h"
#include "screens/ranking/PopupRewardTable.h"
#include "screens/chat/PopupChattingBlockList.h"
#include "screens/chat/PopupChattingChannelList.h"
#include "screens/craft/PopupComposeResult.h"
#include "screens/craft/PopupCraft.h"
#include "screens/craft/PopupCraftItem.h"
#include "screens/craft/PopupCraftItemResult.h"
#include "screens/craft/PopupCraftStoneResult.h"
#include "screens/craft/PopupFreeGachaAni.h"
#include "screens/craft/PopupGacha.h"
#include "screens/craft/PopupGachaAni.h"
#include "screens/craft/PopupGroceryGachaAni.h"
#include "screens/craft/PopupGroupGachaAni.h"
#include "screens/craft/PopupItemGacha.h"
#include "screens/craft/PopupItemGachaAni.h"
#include "screens/craft/PopupForge.h"
#include "screens/craft/PopupItemComposeAni.h"
#include "screens/equipment/PopupEquip.h"
#include "screens/equipment/PopupEquipItem.h"
#include "screens/equipment/PopupEquipment.h"
#include "screens/equipment/PopupGachaItem.h"
#include "screens/equipment/PopupGroceryItem.h"
#include "screens/equipment/PopupGrocerySell.h"
#include "screens/equipment/PopupInGameItem.h"
#include "screens/equipment/PopupItem.h"
#include "screens/equipment/PopupItemAutoSell.h"
#include "screens/equipment/PopupItemSell.h"
#include "screens/equipment/PopupItemUpgrade.h"
#include "screens/equipment/PopupItemUpgradeAni.h"
#include "screens/equipment/PopupItemSellAll.h"
#include "screens/runes/PopupRune.h"
#include "screens/runes/PopupRuneGachaItem.h"
#include "screens/runes/PopupRuneItem.h"
#include "screens/runes/PopupRuneSell.h"
#include "screens/runes/PopupStoneCraftAni.h"
#include "screens/runes/PopupStoneGachaAni.h"
#include "screens/runes/PopupStoneGachaItem.h"
#include "screens/runes/PopupStoneReset.h"
#include "screens/runes/PopupStoneResetAni.h"
#include "screens/runes/PopupStoneSell.h"
#include "screens/shop/PopupEnhanceRollBuy.h"
#include "screens/shop/PopupPackageAni.h"
#include "screens/shop/PopupPackageItem.h"
#include "screens/shop/PopupPackageList.h"
#include "screens/growth/PopupAutoUpgrade.h"
#include "screens/growth/PopupAutoUpgradeResult.h"
#include "screens/growth/PopupCard.h"
#include "screens/growth/PopupCardSelect.h"
#include "screens/growth/PopupCharacter.h"
#include "screens/growth/PopupPreparation.h"
#include "screens/growth/PopupPet.h"
#include "screens/growth/PopupCollection.h"
#include "screens/growth/PopupCollectionResult.h"
#include "screens/growth/PopupSkill.h"
#include "screens/shop/PopupPass.h"
#include "screens/shop/PopupRandomGachaAni.h"
#include "screens/shop/PopupSecretShop.h"
#include "screens/shop/PopupSoulCoinBuy.h"
#include "screens/shop/PopupSoulCoinExchange.h"
#include "screens/shop/PopupSuperPackage.h"
#include "screens/shop/PopupTicket.h"
#include "screens/shop/PopupVipPotionBuy.h"
#include "screens/shop/PopupShop.h"
#include "screens/maps/PopupDarkStage.h"
#include "screens/maps/PopupKingdom.h"
#include "screens/maps/PopupMap00.h"
#include "screens/maps/PopupMap01.h"
#include "screens/maps/PopupMap02.h"
#include "screens/maps/PopupMap03.h"
#include "screens/maps/PopupMap04.h"
#include "screens/maps/PopupMap05.h"
#include "screens/stages/PopupClearResult.h"
#include "screens/stages/PopupClearWeekDungeon.h"
#include "screens/stages/PopupDefeat.h"
#include "screens/stages/PopupDungeon.h"
#include "screens/stages/PopupKingdomEnter.h"
#include "screens/stages/PopupLevelUp.h"
#include "screens/stages/PopupStageList.h"
#include "screens/stages/PopupMapSelect.h"
#include "screens/stages/PopupStageSelect01.h"
#include "screens/stages/PopupStageSelect02.h"
#include "screens/stages/PopupStageSelect03.h"
#include "screens/stages/PopupStageSelect04.h"
#include "screens/stages/PopupStageSelect05.h"
#include "screens/stages/PopupStageSelect06.h"
#include "screens/stages/PopupWorldMap.h"
#include "ui/PopupBattle.h"
#include "ui/PopupBurnIn.h"
#include "ui/PopupCustom.h"
#include "ui/PopupOk.h"
#include "screens/dialogue/PopupRecommend.h"
#include "screens/mail/PopupPost.h"
#include "screens/rewards/PopupAttendance.h"
#include "screens/rewards/PopupOfflineReward.h"
#include "screens/rewards/PopupRoulette.h"
#include "screens/rewards/PopupThanks.h"
#include "screens/settings/PopupCoupon.h"
#include "screens/dialogue/PopupPrincess.h"
#include "screens/dialogue/PopupPrincessGet.h"
#include "screens/dialogue/PopupPrincessText.h"
#include "screens/dialogue/PopupText.h"
#include "screens/dialogue/PopupTutorial.h"
#include "screens/growth/PopupArtifact.h"
#include "screens/growth/PopupBattleSet.h"
#include "screens/growth/PopupCostumePreview.h"
#include "screens/guild/PopupGuild.h"
#include "screens/guild/PopupGuildBossEnter.h"
#include "screens/guild/PopupGuildMember.h"
#include "screens/guild/PopupGuildLoading.h"
#include "screens/guild/PopupGuildMake.h"
#include "screens/guild/PopupGuildMark.h"
#include "screens/guild/PopupGuildNotice.h"
#include "screens/guild/PopupGuildSearchJoin.h"
#include "screens/help/PopupHelp.h"
#include "screens/quests/PopupMission.h"
#include "screens/settings/PopupCredit.h"
#include "screens/settings/PopupJoystickSetting.h"
#include "screens/settings/PopupLanguage.h"
#include "screens/settings/PopupOption.h"
#include "screens/settings/PopupReview.h"
#include "screens/rewards/PopupReward.h"
#include "screens/system/PopupBackup.h"
#include "screens/system/PopupBlock.h"
#include "screens/system/PopupChangeNickName.h"
#include "screens/system/PopupConnectError.h"
#include "screens/system/PopupLoading.h"
#include "screens/system/PopupNeedUpdate.h"
#include "screens/system/PopupRecover.h"
#include "screens/system/PopupSave.h"
#include "screens/system/PopupServerCheck.h"

// Turns a popup value into a new object through that class's create() and hands the result back as
// it came. Being static, it has no stack to record on: record() has to follow as a separate step,
// or closing and the back key would not know the popup. It does not hide the hub here, nor look at
// builders installed with setBuilder. A null from create() is passed on unchecked, so the caller
// cannot tell it from a value that has no case.
Custom_Pop* C_POPUP_MGR::buildPopup(int value) {
    // The parameter is a plain int, so any number may arrive, and the compiler has no cause to
    // warn about an enumerator without a case: a new E_POPUPLIST entry compiles at once and lands
    // in default until its case is written. The order of the cases carries no meaning and does not
    // follow the numbers; 2 stands first and 0 near the end. Two cases with the same number would
    // not compile, so a value can lead to one class only.
    switch (value) {
        // A case needs the class's full header above, not just a forward declaration: create() has
        // to be visible, and a derived pointer converts to Custom_Pop* only where the compiler can
        // see the inheritance. Mind the close names too: EQUIPMENT is 2, EQUIP_ITEM is 11 and
        // EQUIP is 139, and they build three different classes.
        case POPUP_EQUIPMENT: return PopupEquipment::create();
        case POPUP_ITEM: return PopupItem::create();
        case POPUP_ITEM_UPGRADE: return PopupItemUpgrade::create();
        case POPUP_ITEM_UPGRADE_ANI: return PopupItemUpgradeAni::create();
        case POPUP_EQUIP_ITEM: return PopupEquipItem::create();
        case POPUP_ITEM_SELL: return PopupItemSell::create();
        case POPUP_ITEM_SELL_ALL: return PopupItemSellAll::create();
        // GACHA_ITEM (22) and ITEM_GACHA (143) differ only in word order but build different
        // classes, PopupGachaItem and PopupItemGacha. Both compile anywhere an int is expected, so
        // a swap shows up only when the wrong popup opens.
        case POPUP_GACHA_ITEM: return PopupGachaItem::create();
        case POPUP_ITEM_AUTO_SELL: return PopupItemAutoSell::create();
        case POPUP_GROCERY_ITEM: return PopupGroceryItem::create();
        case POPUP_GROCERY_SELL: return PopupGrocerySell::create();
        case POPUP_IN_GAME_ITEM: return PopupInGameItem::create();
        case POPUP_BURN_IN: return PopupBurnIn::create();
        case POPUP_RUNE: return PopupRune::create();
        case POPUP_RUNE_ITEM: return PopupRuneItem::create();
        case POPUP_RUNE_SELL: return PopupRuneSell::create();
        case POPUP_RUNE_GACHA_ITEM: return PopupRuneGachaItem::create();
        case POPUP_STONE_SELL: return PopupStoneSell::create();
        case POPUP_STONE_GACHA_ITEM: return PopupStoneGachaItem::create();
        case POPUP_STONE_CRAFT_ANI: return PopupStoneCraftAni::create();
        case POPUP_STONE_RESET: return PopupStoneReset::create();
        case POPUP_STONE_RESET_ANI: return PopupStoneResetAni::create();
        case POPUP_STONE_GACHA_ANI: return PopupStoneGachaAni::create();
        case POPUP_SHOP: return PopupShop::create();
        case POPUP_PASS: return PopupPass::create();
        case POPUP_SECRET_SHOP: return PopupSecretShop::create();
        case POPUP_RANDOM_GACHA_ANI: return PopupRandomGachaAni::create();
        case POPUP_SUPER_PACKAGE: return PopupSuperPackage::create();
        case POPUP_PACKAGE_LIST: return PopupPackageList::create();
        case POPUP_PACKAGE_ITEM: return PopupPackageItem::create();
        case POPUP_PACKAGE_ANI: return PopupPackageAni::create();
        case POPUP_TICKET: return PopupTicket::create();
        case POPUP_VIP_POTION_BUY: return PopupVipPotionBuy::create();
        case POPUP_ENHANCE_ROLL_BUY: return PopupEnhanceRollBuy::create();
        case POPUP_SOUL_COIN_EXCHANGE: return PopupSoulCoinExchange::create();
        case POPUP_SOUL_COIN_BUY: return PopupSoulCoinBuy::create();
        // A call with 149 makes another chat window; nothing here checks whether one exists or
        // fills the manager's chat slot. That slot is set separately through setChattingPopup, so
        // code that wants the window already open has to ask getChattingPopup instead of building
        // again.
        case POPUP_CHATTING: return PopupChatting::create();
        case POPUP_CHATTING_BLOCK_LIST: return PopupChattingBlockList::create();
        case POPUP_CHATTING_CHANNEL_LIST: return PopupChattingChannelList::create();
        case POPUP_EQUIP: return PopupEquip::create();
        case POPUP_CHARACTER: return PopupCharacter::create();
        case POPUP_CARD: return PopupCard::create();
        case POPUP_ARTIFACT: return PopupArtifact::create();
        // BATTLE_SET (6) is an ordinary popup made without arguments. BATTLE (44) is a message box
        // and has its case in buildMessageBox, so the two similar names go through different
        // functions.
        case POPUP_BATTLE_SET: return PopupBattleSet::create();
        case POPUP_PET: return PopupPet::create();
        case POPUP_COLLECTION: return PopupCollection::create();
        case POPUP_COLLECTION_RESULT: return PopupCollectionResult::create();
        case POPUP_CARD_SELECT: return PopupCardSelect::create();
        case POPUP_SKILL: return PopupSkill::create();
        case POPUP_PREPARATION: return PopupPreparation::create();
        // The popup and its result are two values, 92 and 93, and building the first does not
        // build the second. The same split holds for COLLECTION (156) with COLLECTION_RESULT (157)
        // and for CRAFT_ITEM (80) with CRAFT_ITEM_RESULT (90): whoever wants the result shown has
        // to ask for it by its own value.
        case POPUP_AUTO_UPGRADE: return PopupAutoUpgrade::create();
        case POPUP_AUTO_UPGRADE_RESULT: return PopupAutoUpgradeResult::create();
        case POPUP_POST: return PopupPost::create();
        case POPUP_RECOMMEND: return PopupRecommend::create();
        case POPUP_ATTENDANCE: return PopupAttendance::create();
        case POPUP_OFFLINE_REWARD: return PopupOfflineReward::create();
        case POPUP_COUPON: return PopupCoupon::create();
        case POPUP_MISSION: return PopupMission::create();
        case POPUP_OPTION: return PopupOption::create();
        case POPUP_LANGUAGE: return PopupLanguage::create();
        case POPUP_JOYSTICK_SETTING: return PopupJoystickSetting::create();
        case POPUP_CREDIT: return PopupCredit::create();
        case POPUP_TUTORIAL: return PopupTutorial::create();
        case POPUP_TEXT: return PopupText::create();
        case POPUP_PRINCESS_TEXT: return PopupPrincessText::create();
        case POPUP_PRINCESS_GET: return PopupPrincessGet::create();
        case POPUP_PRINCESS: return PopupPrincess::create();
        case POPUP_HELP: return PopupHelp::create();
        case POPUP_GUILD: return PopupGuild::create();
        case POPUP_GUILD_BOSS_ENTER: return PopupGuildBossEnter::create();
        case POPUP_GUILD_MEMBER: return PopupGuildMember::create();
        case POPUP_RANKING_ALL: return PopupRankingAll::create();
        case POPUP_COMPETITION: return PopupCompetition::create();
        case POPUP_PVP_ITEM: return PopupPvpItem::create();
        case POPUP_PVP_SEARCH: return PopupPvpSearch::create();
        case POPUP_RANKING: return PopupRanking::create();
        // Five ranking values share one class and differ only in the Kind passed to create(): 32
        // gives RAID, 104 TOWER, 121 WORLD_BOSS, 101 PVP_INFINITY and 102 PVP_MIRROR. A
        // dynamic_cast to PopupRankingList therefore cannot tell which of the five is open. The
        // Kind has to match the case label, since the compiler accepts any of them. RANKING (36)
        // and RANKING_ALL (37) are not part of this group and have classes of their own.
        case POPUP_RAID_RANKING: return PopupRankingList::create(PopupRankingList::Kind::RAID);
        case POPUP_TOWER_RANKING: return PopupRankingList::create(PopupRankingList::Kind::TOWER);
        case POPUP_WORLD_BOSS_RANKING: return PopupRankingList::create(PopupRankingList::Kind::WORLD_BOSS);
        case POPUP_PVP_INFINITY_RANKING: return PopupRankingList::create(PopupRankingList::Kind::PVP_INFINITY);
        case POPUP_PVP_MIRROR_RANKING: return PopupRankingList::create(PopupRankingList::Kind::PVP_MIRROR);
        // The reward tables follow the same pattern with PopupRewardTable: 99 gives PVP_INFINITY,
        // 100 MIRROR, 33 RAID, 105 TOWER and 122 WORLD_BOSS. Its Kind is a separate nested type
        // from the one in PopupRankingList, and the names do not match throughout: the mirror
        // entry is MIRROR here but PVP_MIRROR there. REWARD (154) is a different popup with its
        // own class, not a sixth table.
        case POPUP_PVP_INFINITY_REWARD: return PopupRewardTable::create(PopupRewardTable::Kind::PVP_INFINITY);
        case POPUP_MIRROR_REWARD: return PopupRewardTable::create(PopupRewardTable::Kind::MIRROR);
        case POPUP_RAID_REWARD: return PopupRewardTable::create(PopupRewardTable::Kind::RAID);
        case POPUP_TOWER_REWARD: return PopupRewardTable::create(PopupRewardTable::Kind::TOWER);
        case POPUP_WORLD_BOSS_REWARD: return PopupRewardTable::create(PopupRewardTable::Kind::WORLD_BOSS);
        case POPUP_GUILD_LOADING: return PopupGuildLoading::create();
        case POPUP_GUILD_MAKE: return PopupGuildMake::create();
        case POPUP_GUILD_MARK: return PopupGuildMark::create();
        case POPUP_GUILD_NOTICE: return PopupGuildNotice::create();
        case POPUP_GUILD_SEARCH_JOIN: return PopupGuildSearchJoin::create();
        case POPUP_COSTUME_PREVIEW: return PopupCostumePreview::create();
        case POPUP_REVIEW: return PopupReview::create();
        case POPUP_THANKS: return PopupThanks::create();
        case POPUP_ROULETTE: return PopupRoulette::create();
        case POPUP_REWARD: return PopupReward::create();
        // LOADING (47) and GUILD_LOADING (115) are separate classes. The one built here is not
        // stored as the popup that server replies refresh; that slot changes only when code calls
        // setCheckPopup or the popup is forgotten.
        case POPUP_LOADING: return PopupLoading::create();
        case POPUP_NEED_UPDATE: return PopupNeedUpdate::create();
        case POPUP_SERVER_CHECK: return PopupServerCheck::create();
        case POPUP_CONNECT_ERROR: return PopupConnectError::create();
        case POPUP_BLOCK: return PopupBlock::create();
        case POPUP_RECOVER: return PopupRecover::create();
        case POPUP_BACKUP: return PopupBackup::create();
        case POPUP_SAVE: return PopupSave::create();
        case POPUP_CHANGE_NICK_NAME: return PopupChangeNickName::create();
        case POPUP_YOU_DIE: return PopupYouDie::create();
        case POPUP_BOSS: return PopupBoss::create();
        // The boss-like entry popups do not share a class with a Kind as the rankings do.
        // BOSS_ENTER (27), RAID_ENTER (31), WEEK_ENTER (111), GUILD_BOSS_ENTER (118) and
        // WORLD_BOSS_ENTER (120) each have their own, so a change to one does not reach the others
        // through this table.
        case POPUP_BOSS_ENTER: return PopupBossEnter::create();
        case POPUP_RAID_ENTER: return PopupRaidEnter::create();
        case POPUP_WEEK_ENTER: return PopupWeekEnter::create();
        case POPUP_WORLD_BOSS_ENTER: return PopupWorldBossEnter::create();
        // Three neighbouring values with similar names: 52 is AUTO_RESTART, 53 is AUTO_RESET and
        // 54 is RESET. An off-by-one in a caller would open another valid popup rather than return
        // null.
        case POPUP_RESET: return PopupReset::create();
        case POPUP_AUTO_RESTART: return PopupAutoRestart::create();
        case POPUP_AUTO_RESET: return PopupAutoReset::create();
        case POPUP_RAID: return PopupRaid::create();
        case POPUP_TOWER: return PopupTower::create();
        case POPUP_INFINITY: return PopupInfinity::create();
        case POPUP_INFINITY_UPGRADE: return PopupInfinityUpgrade::create();
        case POPUP_DUNGEON: return PopupDungeon::create();
        case POPUP_KINGDOM_ENTER: return PopupKingdomEnter::create();
        case POPUP_WORLD_MAP: return PopupWorldMap::create();
        case POPUP_MAP_SELECT: return PopupMapSelect::create();
        // The six stage selects run without a gap from 126 to 131, so the number in the name is
        // the value minus 125: STAGE_SELECT_03 is 128, and 128 - 125 = 3. The next value, 132, is
        // STAGE_LIST, so an index of 7 would build that list instead of failing.
        case POPUP_STAGE_SELECT_01: return PopupStageSelect01::create();
        case POPUP_STAGE_SELECT_02: return PopupStageSelect02::create();
        case POPUP_STAGE_SELECT_03: return PopupStageSelect03::create();
        case POPUP_STAGE_SELECT_04: return PopupStageSelect04::create();
        case POPUP_STAGE_SELECT_05: return PopupStageSelect05::create();
        case POPUP_STAGE_SELECT_06: return PopupStageSelect06::create();
        case POPUP_STAGE_LIST: return PopupStageList::create();
        // KINGDOM is 0, so zero is a real popup and cannot serve as "none": an int left at zero
        // opens the kingdom. The value that marks a popup outside the list is -1, which has no
        // case here and would fall to default.
        case POPUP_KINGDOM: return PopupKingdom::create();
        case POPUP_DARK_STAGE: return PopupDarkStage::create();
        // The maps count from 00, unlike the stage selects, which count from 01. They run from 133
        // to 138, so MAP_02 is 133 + 2 = 135. One step past MAP_05 is 139, which is EQUIP.
        case POPUP_MAP_00: return PopupMap00::create();
        case POPUP_MAP_01: return PopupMap01::create();
        case POPUP_MAP_02: return PopupMap02::create();
        case POPUP_MAP_03: return PopupMap03::create();
        case POPUP_MAP_04: return PopupMap04::create();
        case POPUP_MAP_05: return PopupMap05::create();
        case POPUP_CLEAR_RESULT: return PopupClearResult::create();
        case POPUP_CLEAR_WEEK_DUNGEON: return PopupClearWeekDungeon::create();
        case POPUP_DEFEAT: return PopupDefeat::create();
        case POPUP_LEVEL_UP: return PopupLevelUp::create();
        case POPUP_CRAFT: return PopupCraft::create();
        case POPUP_CRAFT_ITEM: return PopupCraftItem::create();
        case POPUP_CRAFT_STONE_RESULT: return PopupCraftStoneResult::create();
        case POPUP_CRAFT_ITEM_RESULT: return PopupCraftItemResult::create();
        case POPUP_GACHA: return PopupGacha::create();
        case POPUP_GACHA_ANI: return PopupGachaAni::create();
        case POPUP_FREE_GACHA_ANI: return PopupFreeGachaAni::create();
        case POPUP_GROUP_GACHA_ANI: return PopupGroupGachaAni::create();
        case POPUP_GROCERY_GACHA_ANI: return PopupGroceryGachaAni::create();
        case POPUP_ITEM_GACHA: return PopupItemGacha::create();
        case POPUP_ITEM_GACHA_ANI: return PopupItemGachaAni::create();
        case POPUP_FORGE: return PopupForge::create();
        case POPUP_ITEM_COMPOSE_ANI: return PopupItemComposeAni::create();
        case POPUP_COMPOSE_RESULT: return PopupComposeResult::create();
        // Reached by the gaps in the numbering, by negative values, by anything from 162 up, and
        // by the message boxes. For example, 43 arrives here and gives null even though
        // PopupCustom exists, because that class is built only by buildMessageBox.
        default: return nullptr;
    }
}

// The counterpart of buildPopup for the boxes that need two sprites. Both pointers go to create()
// exactly as received, so a null board or image has to be handled inside the popup class. Like
// buildPopup, it neither records nor shows what it makes.
Custom_Pop* C_POPUP_MGR::buildMessageBox(int value, eng::Sprite* board, eng::Sprite* image) {
    switch (value) {
        case POPUP_OK: return PopupOk::create(board, image);
        case POPUP_CUSTOM: return PopupCustom::create(board, image);
        case POPUP_BATTLE: return PopupBattle::create(board, image);
        // No value has a case in both functions. Asking for 154 here gives null, although
        // buildPopup would make a PopupReward from it, so the caller has to choose the function
        // that fits the value.
        default: return nullptr;
    }
}
