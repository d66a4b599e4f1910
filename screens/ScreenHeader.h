#pragma once
#include <string>

class Menu;
class SceneObject;

// The frame every screen after the start screen shares: the header run by its `Menu` (seller
// name and flag, side-menu icon, side menu with logout, update panel, quotation pop-up and the
// control that closes them), the back key, and for the section screens an empty content area
// "Contenido" that the section fills.
namespace ScreenHeader {
// The header over everything added before it. `title` is shown under the seller's name;
// `backToMenu` adds the plain back-to-menu button "btn_regresar".
Menu& addHeader(SceneObject& root, const std::string& title, bool backToMenu);
// The back key ("AndroidBack").
void addBackKey(SceneObject& root);
// Background, the empty content area "Contenido", the header with its back-to-menu button and
// the back key of a section screen; returns the content area. The screen's services
// (ScreenParts::addScreenServices) still go last.
SceneObject& addSectionFrame(SceneObject& root, const std::string& title);
} // namespace ScreenHeader
