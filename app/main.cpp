#include "platform/Engine.h"
#include "platform/Renderer.h"
#include "platform/ScriptDriver.h"
#include "platform/Window.h"
#include "screens/Screens.h"

#include <cstring>
#include <fstream>
#include <iostream>
#include <string>

namespace {
// Runs the driver's commands from a script file or standard input; `shot` draws with the renderer.
int runHeadless(const std::string& script) {
    Engine engine(Engine::Clock::Virtual);
    registerScreens(engine);
    engine.openFirstScreen("LoadJSON");
    ScriptDriver driver(engine);
    Renderer renderer;
    driver.shot = [&](const std::string& file) {
        renderer.draw(engine);
        return renderer.writePng(file);
    };
    if (script.empty()) return driver.run(std::cin, std::cout);
    std::ifstream in(script);
    if (!in) {
        std::cerr << "error: cannot read " << script << '\n';
        return 2;
    }
    return driver.run(in, std::cout);
}

int runWindow() {
    std::string whyNot;
    auto window = Window::open(whyNot);
    if (!window) {
        std::cerr << "rodavia: " << whyNot << '\n';
        return 3;
    }
    Engine engine(Engine::Clock::Real);
    registerScreens(engine);
    engine.openFirstScreen("LoadJSON");
    return window->run(engine);
}
} // namespace

int main(int argc, char** argv) {
    bool headless = false;
    std::string script;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--headless") == 0)
            headless = true;
        else if (std::strcmp(argv[i], "--script") == 0 && i + 1 < argc)
            script = argv[++i];
    }
    return headless || !script.empty() ? runHeadless(script) : runWindow();
}
