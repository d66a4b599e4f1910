#pragma once
#include "catalogue/LoadJSONS.h"
#include "platform/controls/Dropdown.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

// A prototype of the size and segment drop-downs over fixed lists; no screen carries it and it
// registers no single instance. A change logs the entry at the chosen index of each list.
class DropDown : public Component {
public:
    Ref<Dropdown> Dropdown_ancho, Dropdown_serie, Dropdown_rin, Dropdown_segmento;
    TextList ancho = {"*ANCHO", "27", "30", "31", "33", "35", "37", "125", "145", "155"};
    TextList serie = {"*SERIE", "8.5", "9.5", "10.5", "12.5", "25", "30", "35", "40", "45", "50", "55"};
    TextList rin = {"*RIN", "13", "14", "15", "16", "17", "18", "19", "20", "21", "22", "23"};
    TextList segmento = {"*SEGMENTO", "Automovil", "Camioneta / Suv", "Van"};

    void start() override;
    void update() override {}
    void Dropdown_IndexChanged(int index);
};
