// Picture decoding on any bytes, at the picture's own size and scaled, and the header reader:
// a picture or nothing, never a crash. The run sets a memory limit, so a small file that makes
// the decoder allocate a huge picture is a finding.
#include "platform/pictures/ImageDecoder.h"
#include "platform/pictures/ImageHeader.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    (void)ImageHeader::read(bytes);
    (void)ImageDecoder::decode(bytes);
    (void)ImageDecoder::decode(bytes, 64, 64);
    return 0;
}
