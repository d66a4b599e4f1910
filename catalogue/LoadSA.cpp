#include "catalogue/LoadSA.h"

#include "catalogue/SaveLoad.h"
#include "platform/core/Files.h"
#include "platform/core/Folders.h"
#include "platform/core/Log.h"
#include "platform/device/RunningPlatform.h"
#include "platform/http/HttpClient.h"
#include "platform/pictures/ImageDecoder.h"

#include <memory>

void LoadSA::start() {
    if (!RunningPlatform::isAndroid()) return;
    // A package read completes at once, so the start step has its answer here.
    auto read = HttpClient::instance().getPackageFile(Folders::package() + "/4x4_contact.jpg");
    if (!read->isDone() || read->failed()) {
        Log::error("4x4_contact.jpg: " + read->error()); // nothing copied, nothing shown
        return;
    }
    const std::string path = SaveLoad::path("/4x4_contact");
    if (!Files::writeBytes(path, read->bytes())) {
        Log::error("could not write " + path);
        return;
    }
    if (response) response->text = "filePath: " + path;
    const auto bytes = Files::readBytes(path);
    auto picture = bytes ? ImageDecoder::decode(*bytes, 380, 466, "img") : std::nullopt;
    if (!picture) return; // logged by the decoder; the image stays as it was
    ProfilePic = std::make_shared<const Texture>(std::move(*picture));
    if (imagen) imagen->sprite = ProfilePic;
}
