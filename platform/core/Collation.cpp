#include "platform/core/Collation.h"

#include "platform/core/Log.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/stringpiece.h>

#include <algorithm>
#include <memory>

namespace Collation {
namespace {
// One collator per thread (ICU collators are cheap to share for reading, but a thread-local
// one keeps this free of any locking question). Null when ICU could not make one.
const icu::Collator* spanish() {
    thread_local const std::unique_ptr<icu::Collator> collator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::Collator> made(icu::Collator::createInstance(icu::Locale("es"), status));
        if (U_FAILURE(status)) {
            Log::error(std::string("no Spanish collator, sorting by bytes: ") + u_errorName(status));
            made.reset();
        }
        return made;
    }();
    return collator.get();
}
} // namespace

int compare(std::string_view a, std::string_view b) {
    const icu::Collator* collator = spanish();
    if (collator != nullptr) {
        UErrorCode status = U_ZERO_ERROR;
        const UCollationResult result =
            collator->compareUTF8(icu::StringPiece(a.data(), static_cast<int32_t>(a.size())),
                                  icu::StringPiece(b.data(), static_cast<int32_t>(b.size())), status);
        if (U_SUCCESS(status)) return result;
    }
    return a.compare(b);
}

void sortTexts(std::vector<std::string>& texts) {
    std::stable_sort(texts.begin(), texts.end(),
                     [](const std::string& a, const std::string& b) { return compare(a, b) < 0; });
}
} // namespace Collation
