#pragma once
#include <string>

// A relative content name ("llantas346x425/rodada.jpg") as the path of its download address:
// each part percent-encoded, the "/" between parts kept.
std::string contentAddressPath(const std::string& relative);
