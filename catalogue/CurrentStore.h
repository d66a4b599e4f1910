#pragma once
#include "catalogue/LoadJSONS.h"

#include <memory>

// The data store as the menu, its layouts and the documents read it: the process-wide store, or, before any
// start screen has made one, a store with every seller field at its default.
inline const LoadJSONS& currentStore() {
    if (LoadJSONS::_instance) return *LoadJSONS::_instance;
    static const auto defaults = std::make_shared<LoadJSONS>();
    return *defaults;
}
