// The device-file serializer on any bytes: a value that decodes encodes back to the same bytes.
#include "platform/core/Serializer.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const auto value = Serializer::decode({data, size});
    if (!value) return 0;
    const auto again = Serializer::encode(*value);
    if (again.size() != size || !std::equal(again.begin(), again.end(), data)) std::abort();
    return 0;
}
