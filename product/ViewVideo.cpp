#include "product/ViewVideo.h"

#include "platform/core/Log.h"
#include "platform/device/Browser.h"
#include "platform/http/HttpClient.h"

void ViewVideo::verVideo() {
    if (!HttpClient::reachable()) {
        Log::info("NetworkReachability.NotReachable");
        return;
    }
    // The browser opens only http and https addresses; anything else is refused with a log line.
    if (!urlvideo.empty()) Browser::openUrl(urlvideo);
}
