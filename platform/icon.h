#pragma once

class QIcon;

// A shared icon, loaded once and never destroyed; null when the resource is missing.
using HICON = const QIcon*;

HICON LoadIcon(int resourceId);
