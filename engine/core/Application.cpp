/*
 * Remembers the newest Application in a file-local pointer, which a destructor clears only if no
 * later object has replaced it.
 */
#include "engine/core/Application.h"

#include "engine/platform/Platform.h"

namespace eng {

namespace {
Application* current = nullptr;
}

Application::Application() { current = this; }

Application::~Application() {
    if (current == this) current = nullptr;
}

Application* Application::instance() { return current; }

std::string Application::getCurrentLanguageCode() const { return platform().device->languageCode(); }

}  // namespace eng
