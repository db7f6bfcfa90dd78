/*
 * Keeps a pointer to the registered table, not a copy, so that table must outlive every lookup
 * made through it.
 */
#include "platform/resources.h"

namespace {

std::string_view NoString(int) {
    return {};
}

std::span<const char* const* const> NoIcon(int) {
    return {};
}

constexpr ResourceTable kNoResources{&NoString, &NoIcon};
const ResourceTable* registered = &kNoResources;

}  // namespace

void SetResourceTable(const ResourceTable& table) {
    registered = &table;
}

const ResourceTable& GetResourceTable() {
    return *registered;
}
