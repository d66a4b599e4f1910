#include "platform/Engine.h"
#include "platform/ScriptDriver.h"
#include "screens/Screens.h"

#include <cstring>
#include <fstream>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    bool headless = false;
    std::string script;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--headless") == 0) headless = true;
        else if (std::strcmp(argv[i], "--script") == 0 && i + 1 < argc) script = argv[++i];
    }
    (void)headless;
    Engine engine(Engine::Clock::Virtual);
    registerScreens(engine);
    engine.openFirstScreen("LoadJSON");
    ScriptDriver driver(engine);
    if (!script.empty()) {
        std::ifstream in(script);
        if (!in) {
            std::cerr << "error: cannot read " << script << '\n';
            return 2;
        }
        return driver.run(in, std::cout);
    }
    return driver.run(std::cin, std::cout);
}
