/*
 * Pairs a fixed list of vehicle types with the chosen position, which is the only form in which
 * the choice is kept.
 */
#pragma once
#include "catalogue/ShownOptions.h"
#include "platform/controls/Dropdown.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

// The toolbox's vehicle-type drop-down: selecindex 1 to 4 are the vehicle types, 0 none chosen.
class DropDown_vehiculo_toolbox : public Component {
public:
    static inline Ref<DropDown_vehiculo_toolbox> _instance;

    Ref<Dropdown> dropdown;
    int selecindex = 0;
    // Order matters: position 3 means "PICK UP", so moving an entry changes what selecindex stands
    // for.
    TextList list = {"*ESCOGE EL TIPO DE VEHICULO", "AUTOMOVIL", "SUV/TODOTERRENO", "PICK UP", "VAN"};

    void start() override;
    void update() override {}
    void Populatelist();
    void Dropdown_IndexChanged(int index);

private:
    ShownOptions shown_;
};
