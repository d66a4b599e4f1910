/*
 * Pairs screen names with the functions that lay those screens out and gives the pairs to the
 * engine. The functions are passed, not called, so a new screen needs its builder plus a line
 * here.
 */
#include "screens/Screens.h"

#include "platform/engine/Engine.h"
#include "screens/ScreenLayouts.h"

void registerScreens(Engine& engine) {
    engine.registerScreen("LoadJSON", buildLoadJSONScreen);
    engine.registerScreen("Menu", buildMenuScreen);
    engine.registerScreen("TireSelector", buildTireSelectorScreen);
    engine.registerScreen("FichaTecnica", buildFichaTecnicaScreen);
    engine.registerScreen("Cotizador", buildCotizadorScreen);
    engine.registerScreen("ToolBox", buildToolBoxScreen);
    engine.registerScreen("GuiasProductos", buildGuiasProductosScreen);
    engine.registerScreen("RA", buildRAScreen);
    engine.registerScreen("3-ImageTargets", buildImageTargetsScreen);
}
