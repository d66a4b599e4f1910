#pragma once
#include "catalogue/LoadJSONS.h"
#include "platform/controls/Dropdown.h"
#include "platform/engine/Ref.h"

#include <initializer_list>
#include <optional>
#include <vector>

// What one catalogue drop-down shows: its options and their parallel lists, copied when it was
// last filled. Drop-downs of one kind share the store's selection lists, and another drop-down of
// that kind may rebuild them after this one was filled, so a change handler reads this copy,
// never the shared list.
class ShownOptions {
public:
    // Clears the control's options (its value becomes 0 without a change event) and shows the
    // first list; the other lists are read back with it, index by index.
    void show(const Ref<Dropdown>& control, std::vector<TextList> lists);
    // Shows only the header entry, one per list, from lists of its own (the store's lists stay
    // as they are).
    void showHeaders(const Ref<Dropdown>& control, const TextList& headers);
    // Runs the builder on the store and shows the lists it built. Nothing without a store.
    void fill(const Ref<Dropdown>& control, void (LoadJSONS::*builder)(),
              std::initializer_list<TextList LoadJSONS::*> lists);
    // The entry at `index` of every shown list; nothing when the index lies outside one of them.
    std::optional<TextList> at(int index) const;

private:
    std::vector<TextList> lists_;
};
