#pragma once
// Wires the renderer into the harness: screenshots, the window loop, the gallery, the missing-asset list
// (dump section and command) and the texture summary command.
namespace eng {

class Harness;
void installRenderModule(Harness& h);

}  // namespace eng
