#include "cli/csv.h"

void CsvReader::unget() {
    --m_position;  // only ever right after a get() that returned a byte
}

int CsvReader::get() {
    if (m_position == m_end) {
        m_position = 0;
        m_end = std::fread(m_buffer.data(), 1, m_buffer.size(), m_input);
        if (m_end == 0) {
            m_readError = m_readError || std::ferror(m_input);
            return EOF;
        }
    }
    return static_cast<unsigned char>(m_buffer[m_position++]);
}

bool CsvReader::next(std::vector<std::string>& fields) {
    fields.assign(1, std::string());
    int c = get();
    if (c == EOF) {
        return false;
    }
    m_recordLine = m_line;
    bool quoted = false;  // inside a quoted part of the field
    for (; c != EOF; c = get()) {
        if (quoted) {
            if (c == '"') {
                const int after = get();
                if (after == '"') {
                    fields.back() += '"';
                    continue;
                }
                quoted = false;
                c = after;
                if (c == EOF) {
                    break;
                }
            } else {
                m_line += c == '\n';
                fields.back() += static_cast<char>(c);
                continue;
            }
        }
        if (c == '\r') {
            c = get();
            if (c != '\n') {
                fields.back() += '\r';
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
            fields.emplace_back();
        } else if (c == '"' && fields.back().empty()) {
            quoted = true;
        } else {
            fields.back() += static_cast<char>(c);
        }
    }
    m_openQuote = quoted;
    return true;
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
