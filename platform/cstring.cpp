#include "platform/cstring.h"

#include <QString>
#include <cstdarg>

#include "res/strings.h"

void CString::Format(const char* format, ...) {
    // Qt's printf formats numbers in the C locale whatever the user's locale is.
    va_list args;
    va_start(args, format);
    m_text = QString::vasprintf(format, args).toStdString();
    va_end(args);
}

bool CString::LoadString(int id) {
    m_text = LoadResourceString(id);
    return !m_text.empty();
}
