#pragma once
// Harness view of the guild-server client:
//   guild                        the client's summary (base address, reply flag, own guild from
//                                the guild-info slot, list sizes, pending boss difficulty, last
//                                notices)
//   guild open                   the hub's guild button: the guild screen over the hub layer (or
//                                the toast of a hero below level 50 or closed guilds)
//   guild send REQUEST [VALUE]   sends one request: info, members, recommended, applications,
//                                confirmations, ranks, strength, attendance, boss_enter, leave,
//                                disband, make NAME, search_join NAME, boss_clear DIFFICULTY,
//                                mark NUMBER, notice TEXT (the stores and the client are created
//                                first when they do not exist yet)
// Replies are awaited with "server wait SECONDS" (one HTTP client serves both servers). The same
// summary is the "guild_client" section of the scene dump.
void installGuildCommands();
