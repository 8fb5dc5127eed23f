#pragma once
// Harness view of the game-server client:
//   server                 the client's summary (base address, reply flag, download, last notices)
//   server send REQUEST    sends one request: ping, version, settings, events, draw_counts, week,
//                          attendance, attendance_time, month, reset_date, sync, backup_check,
//                          offline, save, rank_level, rank_power, my_level_rank, my_power_rank,
//                          notices, gifts, memberships, claim_all, mail_check, pvp_standing
//                          (the stores and the client are created first when they do not
//                          exist yet)
//   server wait SECONDS    steps frames in real time until every reply arrived (or the time ran out)
//   server settle SECONDS  waits in real time, running no frame, until every reply (and the replies
//                          to what those send in turn) arrived, and hands each to its callback
//                          between frames: the game's clock, timers and actions stand still
// and the same summary as the "server_client" section of the scene dump. Keys, backup codes and
// the save never appear in either.
void installServerCommands();
