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

// Server-confirmed actions
inline constexpr const char* LogInsertCompleted = "log_insert_completed";

// Chat reports (the client ignores these replies; they only make refusals visible in tests)
inline constexpr const char* AleadyReport = "aleady_report";
inline constexpr const char* ReportCountMax = "report_count_max";

}  // namespace srv::tok
