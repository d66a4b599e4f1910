/*
 * Switches a group of screen objects together; activarelementos applies the flag, then flips it,
 * so calls alternate hide and show.
 */
#include "product/Elementos.h"

void Elementos::activarelementos() {
    const bool show = elementosactivo;
    for (const Ref<SceneObject>& element : elementos)
        if (SceneObject* object = element.get()) object->setActive(show);
    elementosactivo = !show;
}

void Elementos::toggleCurrent() {
    if (Elementos* group = _instance.get()) group->activarelementos();
}
