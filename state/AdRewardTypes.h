#pragma once
// Reward types a screen leaves pending before it shows a rewarded ad, answered by the store's one
// ad listener (C_DATA_MANAGER::grantAdReward). The shop's ad offers use 1..7 (their slot
// numbers), the result screens' bonuses 11..14 and the revive 21; a screen's own ad needs a type
// of its own, or it pays another screen's reward.
namespace AdRewardTypes {
// The secret shop's list reset: one ad reset used and a new list of six drawn.
constexpr int kSecretShopReset = 31;
}  // namespace AdRewardTypes
