#pragma once
#include <string>
#include <string_view>
#include <vector>

// The culture-sensitive text order of the selection lists: ICU's collator for Spanish ("es")
// at its default strength, so accents follow their base letters, "ñ" follows "n", digits
// compare as characters ("100" before "35") and punctuation such as a leading "*" sorts
// before digits and letters. Texts are UTF-8.
namespace Collation {
// Negative, zero or positive as `a` sorts before, with or after `b`.
int compare(std::string_view a, std::string_view b);
// Sorts ascending in that order; texts that compare equal keep their order.
void sortTexts(std::vector<std::string>& texts);
} // namespace Collation
