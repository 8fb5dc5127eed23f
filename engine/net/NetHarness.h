#pragma once
// Harness wiring of the network module: the `http` command (recorded requests, scripted replies
// in --fake-network mode) and the "http" dump section.
namespace eng {

class Harness;
void installNetHarness(Harness& h);

}  // namespace eng
