// thornwick: the game's executable. Everything lives in the game library.
#include "engine/harness/Harness.h"

int main(int argc, char** argv) { return eng::harnessMain(argc, argv, nullptr); }
