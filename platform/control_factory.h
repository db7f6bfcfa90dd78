#pragma once

#include "platform/dialog_template.h"

class QWidget;

// The Qt widget for a control of a template, named by its ID, not yet placed.
QWidget* CreateControl(const DialogControl& control, QWidget* parent);
