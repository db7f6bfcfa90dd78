/*
 * Builds an icon from its XPM images on first request and hands out the cached one afterwards.
 */
#include "platform/icon.h"

#include <QIcon>
#include <QPixmap>
#include <map>

#include "platform/resources.h"

HICON LoadIcon(int resourceId) {
    static std::map<int, QIcon> loaded;
    if (const auto found = loaded.find(resourceId); found != loaded.end()) {
        return &found->second;
    }
    const auto images = GetResourceTable().iconImages(resourceId);
    if (images.empty()) {
        return nullptr;
    }
    QIcon icon;
    for (const char* const* xpm : images) {
        icon.addPixmap(QPixmap(xpm));
    }
    // Map nodes never move, so pointers handed out earlier survive later insertions.
    return &loaded.emplace(resourceId, icon).first->second;
}
