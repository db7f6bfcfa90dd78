#pragma once

#include <QLineEdit>
#include <QString>
#include <QTest>

// A box's text replaced as a user replaces it: all selected, then typed key by key.
inline void RetypeBox(QLineEdit& box, const char* text) {
    box.selectAll();
    QTest::keyClicks(&box, QString::fromUtf8(text));
}
