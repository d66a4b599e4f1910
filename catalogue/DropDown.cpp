#include "catalogue/DropDown.h"

#include "platform/core/Log.h"

void DropDown::start() {
    const std::pair<const Ref<Dropdown>*, const TextList*> controls[] = {{&Dropdown_ancho, &ancho},
                                                                         {&Dropdown_serie, &serie},
                                                                         {&Dropdown_rin, &rin},
                                                                         {&Dropdown_segmento, &segmento}};
    for (const auto& [control, list] : controls) {
        if (Dropdown* target = control->get()) {
            target->clearOptions();
            target->addOptions(*list);
        }
    }
}

void DropDown::Dropdown_IndexChanged(int index) {
    if (index < 0) return;
    for (const TextList* list : {&ancho, &serie, &rin, &segmento})
        if (static_cast<size_t>(index) < list->size()) Log::info((*list)[static_cast<size_t>(index)]);
}
