#pragma once
// Each engine module that adds commands or hooks to the harness is wired in here, explicitly,
// so nothing depends on static initialisers of a static library.
namespace eng {

class Harness;
void installModuleHooks(Harness& h);

}  // namespace eng
