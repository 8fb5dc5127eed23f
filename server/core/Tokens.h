#pragma once
// Every reply token the client compares with a whole reply body. The client matches them byte for
// byte, so the odd spellings are part of the protocol: never "fix" one here.
namespace srv::tok {

// Identity and accounts
inline constexpr const char* PostNoData = "post_no_data";
inline constexpr const char* NoResult = "no_result";
inline constexpr const char* SpaceSpacial = "space_spacial";
inline constexpr const char* UseingName = "useing_name";
inline constexpr const char* ProhibitName = "prohibit_name";
inline constexpr const char* PossibleName = "possible_name";
inline constexpr const char* NotUseingNameUuid = "not_useing_name_uuid";
inline constexpr const char* DataError = "data_error";
inline constexpr const char* Ok = "ok";

// Settings and events
inline constexpr const char* PasswordError = "password error";
inline constexpr const char* EventKeyError = "event_key_error";
inline constexpr const char* FileNotFound = "File not found.";
inline constexpr const char* Maintenance = "100";

// Save, backup and restore
inline constexpr const char* SaveComplete = "user_data_save_complete";
inline constexpr const char* BackupIdError = "backup_id error";
inline constexpr const char* NoUserData = "no_user_data";
inline constexpr const char* BackupCountMax = "backup_count_max";
inline constexpr const char* BackupCodeInvalid = "Your backdup_code is invalid.";
inline constexpr const char* BackupIdInvalid = "Your backup id is invalid.";
inline constexpr const char* BackupIdMissing = "Your backup id is missing.";
inline constexpr const char* NoSavedFile = "Error : Don't search file!!!";
inline constexpr const char* ZipFailed = "Error : Don't unzip";
inline constexpr const char* UserNumError = "user_num error";
inline constexpr const char* UserUuidError = "user_uuid error";
inline constexpr const char* BackupIdOk = "backup_id_ok";
inline constexpr const char* UserNumberInvalid = "Your user number is invalid.";
inline constexpr const char* UuidInvalid = "Your uuid is invalid.";

// Progress sync results (the "Result" member)
inline constexpr const char* UpdateComplete = "user_data_update_complete";
inline constexpr const char* UnblockChatting = "unblock_chatting";
inline constexpr const char* BlockChatting = "block_chatting";
inline constexpr const char* UnblockPeriod = "unblock_period";
inline constexpr const char* BlockPeriod = "block_period";
inline constexpr const char* BlockForever = "block_forever";
inline constexpr const char* BlockError = "block_error";

// Attendance and thanks
inline constexpr const char* NotFoundKey = "Error(Not found key)";
inline constexpr const char* AttendanceRewardComplete = "attendance_reward_complete";
inline constexpr const char* AttendanceUpdateComplete = "attendance_update_complete";
inline constexpr const char* AttendanceDailyComplete = "attendance_daily_complete";
inline constexpr const char* ThanksRewardComplete = "thanks_point_reward_complete";
inline constexpr const char* AleadyReward = "aleady reward";

// Mail and notices
inline constexpr const char* UuidError = "uuid error";
inline constexpr const char* AlreadyPaid = "already_paid";
inline constexpr const char* AlreadyPaidAll = "already_paid_all";
inline constexpr const char* PostGetRewardComplete = "post_get_reward_complete";
inline constexpr const char* MembershipGetRewardComplete = "membership_get_reward_complete";
inline constexpr const char* PostData = "post_data";
inline constexpr const char* NoticeNoData = "notice_no_data";

// Coupons and referral codes
inline constexpr const char* CouponIncorrect = "coupon_number_is_incorrect";
inline constexpr const char* CouponExpired = "expires_coupon";
inline constexpr const char* CouponTaken = "using_coupon";
inline constexpr const char* CouponLevel = "not_useing_25level_over";
inline constexpr const char* CouponAlreadyUsed = "already_use_coupon";
inline constexpr const char* CouponSuccess = "success_get_coupon";
inline constexpr const char* ReferralMine = "recommend_code_fail_mycode";
inline constexpr const char* ReferralUsed = "recommend_code_fail_used";
inline constexpr const char* ReferralUnknown = "recommend_code_fail_count_zero";
inline constexpr const char* ReferralOwnerFull = "recommend_code_fail_count_max";
inline constexpr const char* ReferralInputSuccess = "recommend_code_input_success";
inline constexpr const char* ReferralRewardZero = "recommend_get_reward_fail_zero";

// Raids, world boss and towers (the result replies are ignored by the client beyond the identity
// token; the others make outcomes visible)
inline constexpr const char* BattleAllRaid = "battle_all_raid_monster";
inline constexpr const char* BattleAllWorldBoss = "battle_all_worldboss_monster";
inline constexpr const char* BattleResultComplete = "battle_result_complete";
inline constexpr const char* NoOpenBattle = "no_open_battle";
inline constexpr const char* ResultKeyError = "result_key_error";
inline constexpr const char* TowerCountMax = "tower_count_max";
inline constexpr const char* TowerBattleStart = "tower_battle_start";
// A result refused for what it claims: sooner than the scene's shortest fight, or more damage than
// the fight's length allows the player. The fight closes; nothing counts.
inline constexpr const char* FightTooShort = "fight_too_short";
inline constexpr const char* DamageOverBound = "damage_over_bound";

// Arenas (start tokens; the result replies are ignored by the client beyond the identity token)
inline constexpr const char* PvpBattleStart = "pvp_battle_start";
inline constexpr const char* PvpInfinityBattleStart = "pvp_infinity_battle_start";
inline constexpr const char* PvpMirrorBattleStart = "pvp_mirror_battle_start";
// The hero's totals a game reports for its copy: kept, or refused as no hero's (the copy stays as
// it was). The client reads neither.
inline constexpr const char* CopyRefused = "copy_refused";

// Guild base
inline constexpr const char* NoGuildData = "no_guild_data";
inline constexpr const char* NoGuildMemberListData = "no_guild_member_list_data";
inline constexpr const char* NoGuildMemberInfoData = "no_guild_member_info_data";
inline constexpr const char* NoGuildRecommendListData = "no_guild_recommend_list_data";
inline constexpr const char* NoGuildJoinListData = "no_guild_join_list_data";
inline constexpr const char* AleadyGuildMember = "aleady_guild_member";
inline constexpr const char* NoGuildMaster = "no_guild_master";
inline constexpr const char* NoGuildJoinConfirmListData = "no_guild_join_confirm_list_data";
inline constexpr const char* GuildRankError = "guild_rank_error";
inline constexpr const char* JoinedGuild = "joined_guild";
inline constexpr const char* AlreadyMemberList = "already_member_list";
inline constexpr const char* AlreadyJoinList = "already_join_list";
inline constexpr const char* GuildMemberMax = "guild_member_max";
inline constexpr const char* GuildAutoSearchJoinComplate = "guild_auto_search_join_complate";
inline constexpr const char* GuildSearchJoinComplate = "guild_search_join_complate";
inline constexpr const char* GuildAutoJoinComplate = "guild_auto_join_complate";
inline constexpr const char* GuildJoinComplate = "guild_join_complate";
inline constexpr const char* GuildJoinCancelComplate = "guild_join_cancel_complate";
inline constexpr const char* NoGuildJoinData = "no_guild_join_data";
inline constexpr const char* NoJoinList = "no_join_list";
inline constexpr const char* AlreadyMember = "already_member";
inline constexpr const char* GuildJoinOkComplate = "guild_join_ok_complate";
inline constexpr const char* NoJoinData = "no_join_data";
inline constexpr const char* GuildJoinDropComplate = "guild_join_drop_complate";
inline constexpr const char* NoGuildMember = "no_guild_member";
inline constexpr const char* GuildMemberDelegateComplate = "guild_member_delegate_complate";
inline constexpr const char* NoReleaseMember = "no_release_member";
inline constexpr const char* GuildMemberReleaseComplate = "guild_member_release_complate";
inline constexpr const char* NoDropMember = "no_drop_member";
inline constexpr const char* GuildMemberDropComplate = "guild_member_drop_complate";
inline constexpr const char* GuildDropComplate = "guild_drop_complate";
inline constexpr const char* AleadyGuildAttendanced = "aleady_guild_attendanced";
inline constexpr const char* AleadyAnotherGuildAttendanced = "aleady_another_guild_attendanced";
inline constexpr const char* GuildAttendanceComplate = "guild_attendance_complate";
inline constexpr const char* GuildBossEnterComplate = "guild_boss_enter_complate";
inline constexpr const char* GuildBossClearComplate = "guild_boss_clear_complate";
inline constexpr const char* GuildMarkUpdateComplate = "guild_mark_update_complate";
inline constexpr const char* GuildNoticeUpdateComplate = "guild_notice_update_complate";
inline constexpr const char* GuildSettingUpdateComplate = "guild_setting_update_complate";

// Server-confirmed actions
inline constexpr const char* LogInsertCompleted = "log_insert_completed";

// Chat reports (the client ignores these replies; they only make refusals visible in tests)
inline constexpr const char* AleadyReport = "aleady_report";
inline constexpr const char* ReportCountMax = "report_count_max";

}  // namespace srv::tok
