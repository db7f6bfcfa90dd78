#pragma once

#include <QByteArray>
#include <QSize>
#include <optional>
#include <span>

#include "platform/qt/dialog_units.h"

class QWidget;

// How a window was fitted: the point size of its font and its base units.
struct WindowFit {
    int pointSize;
    DialogBaseUnits units;
    bool operator==(const WindowFit&) const = default;
};

// Everything a window's fit depends on besides the measuring itself, written out:
// this program's file (its templates with it), the style, the screen and the room on
// it, the font asked for and the font file and rendering it resolves to, and every
// text the controls are measured on. Equal descriptions give equal fits; empty where
// the program cannot tell its own file.
QByteArray FitDescription(const QWidget& window, std::span<QWidget* const> controls,
                          QSize room);

// The fit last found for a template, kept in the user's cache folder, if it was found
// for this same description. Measuring every text of a window is a large part of the
// work before its first frame, and its answer changes only with the description.
std::optional<WindowFit> RecalledFit(int templateId, const QByteArray& description);
void RememberFit(int templateId, const QByteArray& description, WindowFit fit);
