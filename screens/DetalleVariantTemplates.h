#pragma once
#include "platform/engine/Template.h"

// The templates of the two further detail panels. No screen carries them; a layout that does
// clones one under its holder tagged "detalle" and fills the hand-over fields.
namespace DetalleVariantTemplates {
// The panel whose turntable comes from the storage folder's asset archive.
Template panelAr();
// The panel with the packaged 3D tyre model and a size search without quotation.
Template panelTire();
} // namespace DetalleVariantTemplates
