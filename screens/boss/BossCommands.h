#pragma once
// The command channel's `hub` family: what the running hub's own buttons do. `hub boss [TAB]`
// runs the boss button (the boss list on tab 0, or TAB 0..4 as the fights' returns open it);
// `hub ranking [TAB]` the ranking button (the ranking window on TAB, 0 as the button does) and
// `hub arena` the arena button.
void installBossCommands();
