/*
 * Registers the latest constructed application as the global one; destroying an older one leaves
 * it.
 */
#include "engine/core/Application.h"

namespace eng {

namespace {
Application* gApp = nullptr;
}

Application::Application() { gApp = this; }
Application::~Application() {
    if (gApp == this) gApp = nullptr;
}
Application* Application::getInstance() { return gApp; }

}  // namespace eng
