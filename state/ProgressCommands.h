#pragma once
// Harness view of the player's progress:
//   progress                          balances, hero levels, campaign and endless stages, notices
//   progress add <currency> <amount>  grants through the currency's adder (caps and events apply)
//   progress exp <hero 0..4> <amount> grants experience to that hero (level-ups apply)
// and the summary as the "progress" section of the scene dump.
void installProgressCommands();
