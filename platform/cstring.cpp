#include "platform/cstring.h"

#include <cstdarg>

#include "calc/text/printf_format.h"
#include "platform/resources.h"
#include "platform/translation.h"

void CString::Format(const char* format, ...) {
    va_list args;
    va_start(args, format);
    m_text = FormatPrintf(format, args);
    va_end(args);
}

bool CString::LoadString(int id) {
    // A text of the table may be a format: a translation must take its conversions.
    m_text = TranslatedFormat("Strings",
                              std::string(GetResourceTable().loadString(id)).c_str());
    return !m_text.empty();
}
