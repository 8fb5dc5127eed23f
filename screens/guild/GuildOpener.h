#pragma once
// The hub's guild button: below hero level 50 or while the guilds are closed a toast says why;
// otherwise the arena reset date and the member-data update go out, the guild screen opens on
// the hub layer as the popup waiting for guild replies, and the guild information is asked for
// (its wait box opens). Returns the screen, null when it did not open.
class Custom_Pop;

namespace GuildOpener {
constexpr int kGuildLevel = 50;
Custom_Pop* openGuildScreen();
}  // namespace GuildOpener
