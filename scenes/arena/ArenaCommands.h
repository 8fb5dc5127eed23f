#pragma once
// The arenas on the command channel: the scene dump's "arena" section (the running arena, the
// opponent slots and the store's standings of the three arenas) and `arena` that answers the same.
void installArenaCommands();
