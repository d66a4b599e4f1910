#pragma once
#include "platform/engine/Template.h"

#include <string>

// The templates of the product detail panel and its viewers.
namespace DetalleTemplates {
// The detail panel: title bar, close control, turntable toggle, the scrolling sections and the
// technical-sheet block. Openers clone it under the holder tagged "detalle" (Detalle::open).
Template panel();
// The technical-sheet document's preview, which both detail panels hand their product to.
Template technicalSheet();
// The packaged turntable "llantas2D/img_rotate2D": a 500 x 500 picture viewer.
Template turntable();
// A tyre model for the 3D viewers. There is no 3D renderer here: the model is drawn as the
// packaged picture it is named after ("images/ico_veltrano" shows images/ico_veltrano.png of the
// package folder; a name with its extension, "llantas346x425/carga_vn.jpg", that file) and turned
// by Rotate_auto (or Rotate when `twoAxes`).
Template model3d(const std::string& picture, bool twoAxes = false);
} // namespace DetalleTemplates
