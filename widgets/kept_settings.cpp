/*
 * Carries the values of a window's boxes and lists to and from one group of an INI file. Loading
 * checks the group's format number, then hands each stored text to the widget found under its
 * entry's name, which takes it only within its limits. Saving collects the new values before it
 * clears the group, because some of them come from the old one.
 */
#include "widgets/kept_settings.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QWidget>

#include "calc/number_text.h"
#include "widgets/number_box.h"

namespace {

// Raised when a version writes its groups differently; a group of another format is
// not read.
constexpr int kFormat = 1;
const QString kFormatKey = QStringLiteral("format");

// Every value of an INI file reads back as text; a list or anything else is foreign.
std::optional<QString> TextOf(const QVariant& value) {
    // A missing key yields an invalid QVariant, which fails here too, so callers need no check of
    // their own.
    if (value.typeId() != QMetaType::QString) {
        return std::nullopt;
    }
    return value.toString();
}

std::optional<int> WholeNumberOf(const QVariant& value) {
    const auto text = TextOf(value);
    bool ok = false;
    const int number = text ? text->toInt(&ok) : 0;
    return ok ? std::optional<int>(number) : std::nullopt;
}

// A number box's value as a load would take it.
bool IsKept(const KeptEntry& entry, const QVariant& value) {
    const auto text = TextOf(value);
    if (!text) {
        return false;
    }
    // Written with a point whatever the language, as ShortestText writes.
    const auto number = ReadDecimalNumber(text->toStdString());
    // `valid` is called unchecked, so an entry for a number box must set it.
    return (number && entry.valid(*number)) || (text->isEmpty() && entry.blankKept);
}

bool Load(QWidget& widget, const KeptEntry& entry, const QVariant& value) {
    if (auto* list = qobject_cast<QComboBox*>(&widget)) {
        const auto index = WholeNumberOf(value);
        // With three items, 0 to 2 pass; the -1 that Saved writes for a list with no selection is
        // refused.
        const bool usable = index && *index >= 0 && *index < list->count();
        if (usable) {
            list->setCurrentIndex(*index);
        }
        return usable;
    }
    if (auto* count = qobject_cast<QSpinBox*>(&widget)) {
        const auto number = WholeNumberOf(value);
        // Checked first because setValue would pull a number outside the limits to the nearest one
        // instead of refusing it.
        const bool usable =
            number && *number >= count->minimum() && *number <= count->maximum();
        if (usable) {
            count->setValue(*number);
        }
        return usable;
    }
    auto* box = qobject_cast<QLineEdit*>(&widget);
    const bool usable = box != nullptr && IsKept(entry, value);
    if (usable) {
        box->setText(value.toString());
        // Saved skips a read-only box of this kind, so the loaded number has to count as typed.
        if (entry.typedOnly) {
            box->setReadOnly(false);
        }
    }
    return usable;
}

std::optional<QString> Saved(const QWidget& widget, const KeptEntry& entry) {
    if (const auto* list = qobject_cast<const QComboBox*>(&widget)) {
        return QString::number(list->currentIndex());
    }
    if (const auto* count = qobject_cast<const QSpinBox*>(&widget)) {
        return QString::number(count->value());
    }
    const auto* box = qobject_cast<const QLineEdit*>(&widget);
    if (box == nullptr) {
        return std::nullopt;
    }
    // The number shown is computed; with none returned, SaveKeptEntries falls back on the one
    // stored before.
    if (box->isReadOnly() && entry.typedOnly) {
        return std::nullopt;
    }
    const QString text = box->text().trimmed();
    if (text.isEmpty() && entry.blankKept) {
        return text;
    }
    const auto number = ReadDecimalNumber(text.toStdString(), SessionSeparator());
    if (!number || !entry.valid(*number)) {
        return std::nullopt;
    }
    // Where the language writes a comma, a typed 2,5 is stored as 2.5, the form IsKept reads.
    return QString::fromStdString(ShortestText(*number));
}

}  // namespace

std::unique_ptr<QSettings> OpenKeptSettings() {
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                       QStringLiteral("quenlix"),
                                       QStringLiteral("quenlix"));
}

bool LoadKeptEntries(QWidget& window, const QString& group,
                     std::span<const KeptEntry> entries) {
    const auto settings = OpenKeptSettings();
    settings->beginGroup(group);
    // A group never written has no format, which differs from kFormat as well, so a first run ends
    // here.
    if (WholeNumberOf(settings->value(kFormatKey)) != kFormat) {
        return false;
    }
    bool any = false;
    for (const KeptEntry& entry : entries) {
        auto* widget = window.findChild<QWidget*>(QString::fromLatin1(entry.name));
        if (widget != nullptr && settings->contains(QLatin1String(entry.name))) {
            // `|=` runs Load for every entry; `||` would stop loading after the first success.
            any |= Load(*widget, entry, settings->value(QLatin1String(entry.name)));
        }
    }
    return any;
}

void SaveKeptEntries(const QWidget& window, const QString& group,
                     std::span<const KeptEntry> entries) {
    const auto settings = OpenKeptSettings();
    settings->beginGroup(group);
    // Keys this version does not know, or cannot read, go with the old group.
    QMap<QString, QString> kept;
    for (const KeptEntry& entry : entries) {
        const auto* widget = window.findChild<QWidget*>(QString::fromLatin1(entry.name));
        const QString key = QLatin1String(entry.name);
        auto value = widget ? Saved(*widget, entry) : std::nullopt;
        // Reached also when the box holds unusable text or the widget is not found; the stored
        // value must still pass the entry's limits.
        if (!value && entry.typedOnly && IsKept(entry, settings->value(key))) {
            value = settings->value(key).toString();  // the last one typed
        }
        if (value) {
            kept.insert(key, *value);
        }
    }
    // An empty key removes everything in the current group, so this has to follow the loop that
    // reads old values.
    settings->remove(QString());
    // As text, as every value reads back from the file.
    settings->setValue(kFormatKey, QString::number(kFormat));
    // The changes reach the file at the latest when `settings` is destroyed on return.
    for (auto it = kept.cbegin(); it != kept.cend(); ++it) {
        settings->setValue(it.key(), it.value());
    }
}
