/*
 * Reads the language name tables with a bounds check, in two forms: one returns an empty text for
 * a code outside the table, the other reports it.
 */
#include "texts/NameLookup.h"

#include "model/NameTables.h"

namespace zeb {

namespace {

template <class Table>
std::string Entry(const Table& t, int i) {
    // The sign is tested first, because the cast would turn -1 into a huge index.
    return i >= 0 && static_cast<std::size_t>(i) < t.size() ? t[static_cast<std::size_t>(i)] : std::string();
}

template <class Table>
bool EntryIfInside(const Table& t, int i, std::string& out) {
    // On false, out keeps its earlier content.
    if (i < 0 || static_cast<std::size_t>(i) >= t.size()) return false;
    out = t[static_cast<std::size_t>(i)];
    return true;
}

}  // namespace

std::string KindNameAt(int kind) { return Entry(KindNames, kind); }
std::string KindAbbrevAt(int kind) { return Entry(KindAbbrev, kind); }
std::string TypeAbbrevAt(int type) { return Entry(TypeAbbrev, type); }
std::string DeviceTypeNameAt(int type) { return Entry(DeviceTypeNames, type); }
bool ClockRegimeNameAt(int nr, std::string& out) { return EntryIfInside(ClockRegimeNames, nr, out); }
bool ServiceNameAt(int nr, std::string& out) { return EntryIfInside(ServiceNames, nr, out); }

}  // namespace zeb
