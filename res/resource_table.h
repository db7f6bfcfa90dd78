#pragma once

#include "platform/resources.h"

// The program's strings and icons, as the platform layer looks them up.
extern const ResourceTable kApplicationResources;
