/*
 * Copies the read-out's text on update only when it differs; without a read-out the label keeps
 * its text.
 */
#include "shell/LocationLine.h"

#include "shell/TestLocationService.h"

void LocationLine::update() {
    const TestLocationService* readout = TestLocationService::instance();
    const Label* source = readout ? readout->resultado.get() : nullptr;
    if (Label* shown = label.get(); shown && source && shown->text != source->text)
        shown->text = source->text;
}
