#include "platform/cstring.h"

#include <cstdarg>

#include "calc/text/printf_format.h"
#include "platform/resources.h"

void CString::Format(const char* format, ...) {
    va_list args;
    va_start(args, format);
    m_text = FormatPrintf(format, args);
    va_end(args);
}

bool CString::LoadString(int id) {
    m_text = GetResourceTable().loadString(id);
    return !m_text.empty();
}
