#pragma once
#include "catalogue/ShownOptions.h"
#include "platform/controls/Dropdown.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

// A vehicle-type drop-down with the toolbox's fixed list; no screen carries it.
class DropDown_vehiculo : public Component {
public:
    static inline Ref<DropDown_vehiculo> _instance;

    Ref<Dropdown> dropdown;
    int selecindex = 0;
    TextList list = {"*ESCOGE EL TIPO DE VEHICULO", "AUTOMOVIL", "SUV/TODOTERRENO", "PICK UP", "VAN"};

    void start() override;
    void update() override {}
    void Populatelist();
    void Dropdown_IndexChanged(int index);

private:
    ShownOptions shown_;
};
