/*
 * Runs one location reading per process as a routine: permission check, service start, one poll a
 * second, then the outcome in the label. An early exit leaves latitude and longitude as they were.
 */
#include "shell/TestLocationService.h"

#include "platform/core/Numbers.h"
#include "platform/device/LocationService.h"
#include "platform/engine/Engine.h"

void TestLocationService::start() {
    // The read-out lives for the whole process: a screen opened again brings no second one.
    if (_instance && _instance.get() != this) {
        engine().destroy(&obj());
        return;
    }
    _instance = this;
    engine().keepAcrossScreens(obj());
    startRoutine(StartLocationService());
}

void TestLocationService::show(const std::string& text) {
    // The label is optional; without one the coordinates are still stored.
    if (resultado) resultado->text = text;
}

Routine TestLocationService::StartLocationService() {
    if (!LocationService::isEnabledByUser()) {
        show("user has not enabled GPS");
        co_return;
    }
    LocationService::start();
    // At most twenty polls, so about 20 seconds; the wait inside the loop suspends the routine
    // instead of blocking the frame.
    int maxWait = 20;
    while (LocationService::status() == LocationService::Status::Initializing && maxWait > 0) {
        co_await seconds(1);
        --maxWait;
    }
    if (maxWait < 1) {
        show("Time out");
        co_return;
    }
    if (LocationService::status() == LocationService::Status::Failed) {
        show("Unabled to determin device location");
        co_return;
    }
    latitude = LocationService::latitude();
    longitude = LocationService::longitude();
    show("Latitude: " + Numbers::formatGeneral(latitude) +
         "\n Longitude: " + Numbers::formatGeneral(longitude));
}
