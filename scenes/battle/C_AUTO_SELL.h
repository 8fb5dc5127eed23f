#pragma once
// The end of a battle's automatic sale: with the switch on, the in-battle items of the chosen
// level and below are sold for gold. The battles show their own toast of the price.
namespace C_AUTO_SELL {
// Sells the marked items; the gold paid, 0 when the switch is off or nothing was marked.
double sell();
}  // namespace C_AUTO_SELL
