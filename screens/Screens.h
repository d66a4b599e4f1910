#pragma once

class Engine;

// Registers every screen of the app with the engine.
void registerScreens(Engine& engine);
