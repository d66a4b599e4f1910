/*
 * Starts the app in one of two ways: in a window on a real clock, or headless on a virtual clock
 * with commands from a file or standard input. Both ways register the screens and open the first
 * one before the window or the driver takes over the engine. What that run returns becomes the
 * exit code.
 */
#include "platform/drivers/ScriptDriver.h"
#include "platform/drivers/Window.h"
#include "platform/engine/Engine.h"
#include "platform/renderer/Renderer.h"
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
    // The callback refers to the local engine and renderer, so it must not be called once this
    // function has returned.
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
        // 3 keeps a missing window apart from the 2 of a bad option or an unreadable script.
        return 3;
    }
    Engine engine(Engine::Clock::Real);
    registerScreens(engine);
    engine.openFirstScreen("LoadJSON");
    return window->run(engine);
}

void printUsage(std::ostream& out) {
    out << "usage: rodavia [--headless] [--script FILE] [--help]\n"
           "  (no options)    opens the app's window\n"
           "  --headless      runs the app without a window and reads driver commands, one a line,\n"
           "                  from standard input\n"
           "  --script FILE   runs the app without a window and reads driver commands from FILE\n"
           "  --help          prints this text\n"
           "Settings come from the environment (RODAVIA_SERVER, RODAVIA_STORAGE, ...; see the README).\n";
}
} // namespace

int main(int argc, char** argv) {
    bool headless = false;
    std::string script;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            printUsage(std::cout);
            return 0;
        }
        if (std::strcmp(argv[i], "--headless") == 0) {
            headless = true;
        } else if (std::strcmp(argv[i], "--script") == 0 && i + 1 < argc) {
            // Consumes the next argument. A --script in last place has none, so it drops to the
            // unknown option branch.
            script = argv[++i];
        } else {
            std::cerr << "rodavia: unknown option " << argv[i] << '\n';
            printUsage(std::cerr);
            return 2;
        }
    }
    // A script name alone is enough to go headless; --headless without one passes an empty name,
    // which means standard input.
    return headless || !script.empty() ? runHeadless(script) : runWindow();
}
