#pragma once

#include "res/dialog_template.h"

extern const DialogTemplate kMainDialog;
extern const DialogTemplate kAboutDialog;
