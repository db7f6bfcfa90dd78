#include "cli/csv.h"

#include <cerrno>
#include <cstring>

void CsvReader::unget() {
    --m_position;  // only ever right after a get() that returned a byte
}

int CsvReader::get() {
    if (m_position == m_end) {
        m_position = 0;
        errno = 0;
        m_end = std::fread(m_buffer.data(), 1, m_buffer.size(), m_input);
        if (m_end == 0) {
            if (std::ferror(m_input)) {
                m_readErrno = errno != 0 ? errno : EIO;
            }
            return EOF;
        }
        if (!m_started) {
            m_started = true;
            constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
            if (m_end >= kByteOrderMark.size() &&
                std::memcmp(m_buffer.data(), kByteOrderMark.data(),
                            kByteOrderMark.size()) == 0) {
                m_position = kByteOrderMark.size();
                return get();
            }
        }
    }
    return static_cast<unsigned char>(m_buffer[m_position++]);
}

void CsvReader::startField(std::vector<std::string>& fields) {
    m_fieldBytes = 0;
    if (++m_fieldCount <= m_kept) {
        fields.emplace_back();
    }
}

void CsvReader::append(std::vector<std::string>& fields, char c) {
    ++m_fieldBytes;
    if (++m_recordBytes > kLongestRecord) {
        m_tooLong = true;
    }
    if (!m_tooLong && m_fieldCount <= m_kept) {
        fields.back() += c;
    }
}

bool CsvReader::next(std::vector<std::string>& fields) {
    fields.clear();
    m_fieldCount = 0;
    m_recordBytes = 0;
    m_tooLong = false;
    if (m_readErrno != 0) {
        return false;
    }
    int c = get();
    if (c == EOF) {
        return false;
    }
    startField(fields);
    m_recordLine = m_line;
    bool quoted = false;  // inside a quoted part of the field
    for (; c != EOF; c = get()) {
        if (quoted) {
            if (c == '"') {
                const int after = get();
                if (after == '"') {
                    append(fields, '"');
                    continue;
                }
                quoted = false;
                c = after;
                if (c == EOF) {
                    break;
                }
            } else {
                m_line += c == '\n';
                append(fields, static_cast<char>(c));
                continue;
            }
        }
        if (c == '\r') {
            c = get();
            if (c != '\n') {
                append(fields, '\r');
                if (c == EOF) {
                    break;
                }
                unget();
                continue;
            }
        }
        if (c == '\n') {
            ++m_line;
            return true;
        }
        if (c == ',') {
            startField(fields);
        } else if (c == '"' && m_fieldBytes == 0) {
            quoted = true;
        } else {
            append(fields, static_cast<char>(c));
        }
    }
    m_openQuote = quoted;
    return m_readErrno == 0;
}

void AppendCsvField(std::string& out, std::string_view field) {
    if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
        out.append(field);
        return;
    }
    out += '"';
    for (const char c : field) {
        out.append(c == '"' ? 2 : 1, c);
    }
    out += '"';
}

std::string_view TrimmedField(std::string_view field) {
    const auto first = field.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return field.substr(first, field.find_last_not_of(" \t") - first + 1);
}
