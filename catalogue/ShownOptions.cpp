/*
 * Keeps a private copy of the lists behind a drop-down, so that a chosen index can be turned back
 * into the entry of each parallel list.
 */
#include "catalogue/ShownOptions.h"

void ShownOptions::show(const Ref<Dropdown>& control, std::vector<TextList> lists) {
    // The copy is replaced even when the control no longer exists.
    lists_ = std::move(lists);
    if (Dropdown* target = control.get()) {
        target->clearOptions();
        if (!lists_.empty()) target->addOptions(lists_.front());
    }
}

void ShownOptions::showHeaders(const Ref<Dropdown>& control, const TextList& headers) {
    std::vector<TextList> lists;
    for (const auto& header : headers)
        lists.push_back({header});
    show(control, std::move(lists));
}

void ShownOptions::fill(const Ref<Dropdown>& control, void (LoadJSONS::*builder)(),
                        std::initializer_list<TextList LoadJSONS::*> lists) {
    LoadJSONS* store = LoadJSONS::_instance.get();
    if (store == nullptr) return;
    (store->*builder)();
    std::vector<TextList> copies;
    for (auto list : lists)
        copies.push_back(store->*list);
    show(control, std::move(copies));
}

std::optional<TextList> ShownOptions::at(int index) const {
    // Without the check for empty lists the loop below would not run and the caller would get an
    // empty record instead of nothing.
    if (index < 0 || lists_.empty()) return std::nullopt;
    TextList entries;
    for (const auto& list : lists_) {
        if (static_cast<size_t>(index) >= list.size()) return std::nullopt;
        entries.push_back(list[static_cast<size_t>(index)]);
    }
    return entries;
}
