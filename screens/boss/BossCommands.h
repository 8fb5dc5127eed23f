#pragma once
// The command channel's `hub` family: what the running hub's own buttons do. `hub boss [TAB]`
// runs the boss button (the boss list on tab 0, or TAB 0..4 as the fights' returns open it).
void installBossCommands();
