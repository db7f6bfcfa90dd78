#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "calc/text/printf_format.h"

// 8-bit text (UTF-8 here) as the calculator passes it between boxes and formats.
class CString {
public:
    CString() = default;
    CString(std::string_view text) : m_text(text) {}
    CString& operator=(std::string text) {
        m_text = std::move(text);
        return *this;
    }

    // printf semantics, always with the C locale's point and digits.
    void Format(const char* format, ...) PRINTF_LIKE(2, 3);
    // The string resource with that ID; false, and empty, when there is none.
    bool LoadString(int id);

    const char* GetString() const { return m_text.c_str(); }
    const std::string& str() const { return m_text; }
    bool IsEmpty() const { return m_text.empty(); }

private:
    std::string m_text;
};
