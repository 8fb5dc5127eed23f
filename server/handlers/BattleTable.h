#pragma once
// The open fights of the arena and raid families live in one table: both families end their
// schema with this text, so neither can drift from the other's columns. `strength` is the
// player's strength when the fight started (raids, world boss and towers bound the damage by it).
#define BATTLE_TABLE_SQL                                                                     \
    "CREATE TABLE IF NOT EXISTS battle (\n"                                                  \
    "  id INTEGER PRIMARY KEY,\n"                                                            \
    "  user_num INTEGER NOT NULL,\n"                                                         \
    "  kind TEXT NOT NULL,\n"                                                                \
    "  target INTEGER NOT NULL,\n"                                                           \
    "  started_at INTEGER NOT NULL,\n"                                                       \
    "  status TEXT NOT NULL,\n"                                                              \
    "  damage REAL NOT NULL DEFAULT 0,\n"                                                    \
    "  strength REAL\n"                                                                      \
    ");\n"                                                                                   \
    "CREATE INDEX IF NOT EXISTS battle_by_user ON battle (user_num, kind, status);\n"
