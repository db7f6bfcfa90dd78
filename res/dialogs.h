/*
 * Declares the window layouts, so that other code shares one definition.
 */
#pragma once

#include "platform/dialog_template.h"

extern const DialogTemplate kMainDialog;
extern const DialogTemplate kAboutDialog;
extern const DialogTemplate kHelpDialog;
