/*
 * Passes the button press to the current UpdateElements, or logs an error when there is none.
 */
#include "catalogue/DownloadAll.h"

#include "catalogue/UpdateElements.h"
#include "platform/core/Log.h"

void DownloadAll::StartDownloadAllFiles() {
    if (UpdateElements::_instance)
        UpdateElements::_instance->startLoadJSON();
    else
        Log::error("no catalogue update on this screen");
}
