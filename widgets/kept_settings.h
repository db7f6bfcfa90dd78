#pragma once

#include <QSettings>
#include <QString>
#include <memory>
#include <span>

class QWidget;

// The one file the program writes of its own: its windows' settings, as INI in the
// user's config folder ($XDG_CONFIG_HOME/quenlix/quenlix.ini, else
// ~/.config/quenlix/quenlix.ini). Deleting it brings back every default.
std::unique_ptr<QSettings> OpenKeptSettings();

// A box or list of a window kept between runs, found by its object name: a list's
// entry, a spin box's count, or a number box's number (blank where blank may be kept)
// that `valid` accepts.
struct KeptEntry {
    const char* name;
    bool (*valid)(double) = nullptr;
    bool blankKept = false;
    // A box that shows a computed number while read-only: only a typed one is kept,
    // and a kept one is open to typing until the window says otherwise.
    bool typedOnly = false;
};

// Sets each entry from the group `group` of the settings. A value that is missing,
// of another kind or out of the entry's limits leaves its entry as it is; a group
// another version of the program wrote is left aside whole. True when any entry
// was set.
bool LoadKeptEntries(QWidget& window, const QString& group,
                     std::span<const KeptEntry> entries);
// Writes the group anew from the entries; a number box whose text is no number is
// left out, so that the next run shows its default.
void SaveKeptEntries(const QWidget& window, const QString& group,
                     std::span<const KeptEntry> entries);
