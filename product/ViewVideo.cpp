#include "product/ViewVideo.h"

#include "platform/Browser.h"
#include "platform/HttpClient.h"
#include "platform/Log.h"

void ViewVideo::verVideo() {
    if (!HttpClient::reachable()) {
        Log::info("NetworkReachability.NotReachable");
        return;
    }
    // The browser opens only http and https addresses; anything else is refused with a log line.
    if (!urlvideo.empty()) Browser::openUrl(urlvideo);
}
