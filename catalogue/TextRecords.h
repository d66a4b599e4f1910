#pragma once
#include <string>
#include <string_view>
#include <vector>

// Records travel as texts joined by a separator ("_" or ";"): this splits one again, keeping
// empty fields ("a;;b" is three fields).
std::vector<std::string> splitRecord(std::string_view text, char separator);
