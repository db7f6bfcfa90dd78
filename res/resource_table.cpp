/*
 * Joins the string and icon lookups in ResourceTable's field order.
 */
#include "res/resource_table.h"

#include "res/icons.h"
#include "res/strings.h"

const ResourceTable kApplicationResources{&LoadResourceString, &IconImages};
