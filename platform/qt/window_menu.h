#pragma once

#include <QPoint>
#include <optional>
#include <vector>

#include "platform/menu.h"

class QWidget;

// The window menu of a dialog's window and the window commands on it.

// Shows the menu at a point of the screen until the user chooses or dismisses it;
// returns the chosen item's command. Commands the frame cannot carry out now are grey.
std::optional<unsigned> ChooseFromWindowMenu(QWidget& window,
                                             const std::vector<MenuItem>& items,
                                             QPoint globalPos);

// Carries out a window command (restore, move, minimise, maximise, close); any other
// command is left alone.
void CarryOutSystemCommand(QWidget& window, unsigned systemCommand);
