#include "shell/AndroidBack.h"

#include "catalogue/LoadingBarScript.h"
#include "platform/core/Log.h"
#include "platform/engine/AssetCache.h"
#include "platform/engine/Engine.h"
#include "product/Detalle.h"
#include "shell/MensajeSalir.h"

namespace {
enum class Detail { Any, Closed, Open };
enum class Action { ToRA, ToMenu, CloseDetail, AskToQuit };
struct Row {
    const char* screen;
    Detail detail;
    Action action;
};

// Tried in this order on every press. A screen's leave row comes before its close row, so one
// press with a panel open only closes it; the screen change waits a second behind the loading
// screen, so no later row matches the same press.
constexpr Row kBackKey[] = {
    {"3-ImageTargets", Detail::Closed, Action::ToRA},
    {"3-ImageTargets", Detail::Open, Action::CloseDetail},
    {"Cotizador", Detail::Any, Action::ToMenu},
    {"FichaTecnica", Detail::Closed, Action::ToMenu},
    {"FichaTecnica", Detail::Open, Action::CloseDetail},
    {"GuiasProductos", Detail::Any, Action::ToMenu},
    {"RA", Detail::Any, Action::ToMenu},
    {"TireSelector", Detail::Closed, Action::ToMenu},
    {"TireSelector", Detail::Open, Action::CloseDetail},
    {"ToolBox", Detail::Any, Action::ToMenu},
    {"Menu", Detail::Any, Action::AskToQuit},
};

bool matches(const Row& row) {
    if (engine().activeScreen() != row.screen) return false;
    switch (row.detail) {
    case Detail::Closed:
        return !Globals::activedetail;
    case Detail::Open:
        return Globals::activedetail;
    case Detail::Any:
        return true;
    }
    return false;
}
} // namespace

void AndroidBack::update() {
    if (!engine().input().keyDown("back")) return;
    for (const Row& row : kBackKey) {
        if (!matches(row)) continue;
        switch (row.action) {
        case Action::ToRA:
            LoadingBarScript::open("RA");
            break;
        case Action::ToMenu:
            LoadingBarScript::open("Menu");
            break;
        case Action::CloseDetail:
            closeDetailPanel();
            break;
        case Action::AskToQuit:
            if (MensajeSalir::_instance) MensajeSalir::_instance->activarmensaje("¿Salir de la aplicación?.");
            break;
        }
    }
}

void AndroidBack::closeDetailPanel() {
    if (Detalle* panel = Detalle::_instance.get()) panel->desactivardetalle();
}

Routine AndroidBack::cleancacheunusedassets() {
    co_await AssetCache::cleanCacheAndUnusedAssets();
}
