#pragma once
#include "platform/controls/Image.h"
#include "platform/controls/InputField.h"
#include "platform/controls/Label.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"

// The toolbox panel of "ToolBox": whether a replacement size may take the place of an original
// size on the chosen vehicle type with or without ABS brakes; shows both overall diameters,
// their difference, the allowed window, the verdict and a scaled drawing of both tyres.
// Reached through its own object (no single instance).
class ToolBox : public Component {
public:
    Ref<SceneObject> resultado;
    Ref<Image> calculocompatible;
    Ref<Label> txt_diametro_o, txt_ancho_o, txt_rin_o;
    Ref<Label> txt_diametro_r, txt_ancho_r, txt_rin_r;
    Ref<Label> diametrototal_o, diametrototal_r;
    Ref<Label> resultado_diametrototal_o, resultado_diametrototal_r;
    Ref<Label> resultado_tolerancia;
    Ref<Label> resultado_tolerancia_positiva, resultado_tolerancia_negativa;
    Ref<InputField> diametro_o, ancho_o, rin_o;
    Ref<InputField> diametro_r, ancho_r, rin_r;
    float diameter_o = 0, width_o = 0, ring_o = 0;
    float diameter_r = 0, width_r = 0, ring_r = 0;
    Ref<Image> imgLlanta_o, imgRin_o, imgLlanta_r, imgRin_r;
    Ref<SceneObject> llanta_original, llanta_reemplazo;
    Ref<Image> lineFrontalLlanta_o, lineFrontalRin_o, lineFrontalLlanta_r, lineFrontalRin_r;
    Ref<SceneObject> llanta_original_lineas, llanta_reemplazo_lineas;
    Ref<Image> lineContraLlanta_o, lineContraLlanta_r;
    Ref<SceneObject> llanta_contrapuesta;
    Ref<Label> medidas;
    Ref<Label> text_medida_original1, text_medida_reemplazo1;
    Ref<Image> img_llanta_reemplazo, img_rin_reemplazo, img_reemplazo_top, img_reemplazo_bottom,
        img_reemplazo_right, img_reemplazo_left;

    void start() override {}
    void update() override;

    // Bound handlers.
    void calcular();
    void volveracalcular();
    void desactivargarantia();
    void desactivartoolbox();

    Routine downsvacios();
    Routine camposvacios();
    Routine realizarcalculo();

private:
    void compute();
    void drawSizes();
};
