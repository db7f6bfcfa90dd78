/*
 * Splits a byte stream into records through a fixed buffer, with two paths to the same result.
 * next() clears the per-record counters and first tries to cut a whole record straight out of the
 * buffer; if that declines, it consumes nothing, and a byte-by-byte loop takes over and refills as
 * it goes. Both paths open fields through startField, which decides whether a field is stored or
 * only counted, and both cut the caller's vector to the stored fields at the end.
 */
#include "calc/csv_reader.h"

#include <array>
#include <cerrno>
#include <cstring>

// A read that fails midway returns the bytes before the failure, with errno set by
// it; the next read finds the stream's error flag but no errno of its own (a reset
// socket reads as ended once its error is reported), so the reason is kept here.
int CsvReader::refill() {
    m_position = 0;
    m_end = 0;
    if (m_failedErrno == 0) {
        // Cleared so that a stale value is not taken for this read's reason; EIO stands in where
        // the read sets none.
        errno = 0;
        m_end = std::fread(m_buffer.data(), 1, m_buffer.size(), m_input);
        if (std::ferror(m_input)) {
            m_failedErrno = errno != 0 ? errno : EIO;
        }
    }
    if (m_end == 0) {
        m_readErrno = m_failedErrno;
        return EOF;
    }
    if (!m_started) {
        m_started = true;
        constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
        if (m_end >= kByteOrderMark.size() &&
            std::memcmp(m_buffer.data(), kByteOrderMark.data(), kByteOrderMark.size()) ==
                0) {
            m_position = kByteOrderMark.size();
            // When the mark is all the first read brought, a second refill fetches data; m_started
            // is already set, so the mark is looked for only once.
            return m_position < m_end ? static_cast<unsigned char>(m_buffer[m_position++])
                                      : refill();
        }
    }
    // The cast keeps a byte such as 0xFF at 255, distinct from the negative EOF.
    return static_cast<unsigned char>(m_buffer[m_position++]);
}

// The strings of the last record are kept and written over, so that a table of any
// length costs no allocation a field once they are as long as its longest.
void CsvReader::startField(std::vector<std::string>& fields) {
    m_fieldBytes = 0;
    // Once the count passes m_kept, m_used stands still, so fields[m_used - 1] is the current
    // field only while m_fieldCount <= m_kept; every write checks this first.
    if (++m_fieldCount > m_kept) {
        return;
    }
    if (m_used < fields.size()) {
        fields[m_used].clear();
    } else {
        fields.emplace_back();
    }
    ++m_used;
}

void CsvReader::append(std::vector<std::string>& fields, char c) {
    ++m_fieldBytes;
    if (++m_recordBytes > kLongestRecord) {
        m_tooLong = true;
    }
    if (!m_tooLong && m_fieldCount <= m_kept) {
        fields[m_used - 1] += c;
    }
}

// Runs right after append() has taken a field's byte, so the field is already open. It stops at
// the buffer's end too, and the loop in next() then refills and carries on.
void CsvReader::appendPlainRun(std::vector<std::string>& fields) {
    const char* start = m_buffer.data() + m_position;
    const char* end = m_buffer.data() + m_end;
    const char* stop = start;
    while (stop < end && *stop != ',' && *stop != '"' && *stop != '\n' && *stop != '\r') {
        ++stop;
    }
    const auto length = static_cast<std::size_t>(stop - start);
    m_position += length;
    m_fieldBytes += length;
    m_recordBytes += length;
    if (m_recordBytes > kLongestRecord) {
        m_tooLong = true;
    }
    if (!m_tooLong && m_fieldCount <= m_kept) {
        fields[m_used - 1].append(start, length);
    }
}

bool CsvReader::nextPlainRecord(std::vector<std::string>& fields) {
    const char* start = m_buffer.data() + m_position;
    const auto left = static_cast<std::size_t>(m_end - m_position);
    const auto* newline = static_cast<const char*>(std::memchr(start, '\n', left));
    // No line end in the buffer, as before the first read when it is empty: the slow path must
    // refill.
    if (newline == nullptr) {
        return false;
    }
    const auto length = static_cast<std::size_t>(newline - start);
    if (std::memchr(start, '"', length) != nullptr ||
        std::memchr(start, '\r', length) != nullptr) {
        return false;
    }
    m_recordLine = m_line;
    for (const char* field = start;;) {
        const auto* comma = static_cast<const char*>(
            std::memchr(field, ',', static_cast<std::size_t>(newline - field)));
        const char* fieldEnd = comma != nullptr ? comma : newline;
        startField(fields);
        if (m_fieldCount <= m_kept) {
            fields[m_used - 1].assign(field, fieldEnd);
        }
        if (comma == nullptr) {
            break;
        }
        field = comma + 1;
    }
    // The newline is consumed with the record; m_position moves only here, so the earlier returns
    // leave the input untouched.
    m_position += length + 1;
    ++m_line;
    fields.resize(m_used);
    return true;
}

bool CsvReader::next(std::vector<std::string>& fields) {
    m_used = 0;
    m_fieldCount = 0;
    m_recordBytes = 0;
    m_tooLong = false;
    if (m_readErrno != 0) {
        return false;
    }
    if (nextPlainRecord(fields)) {
        return true;
    }
    int c = get();
    if (c == EOF) {
        fields.clear();
        return false;
    }
    startField(fields);
    m_recordLine = m_line;
    bool quoted = false;  // inside a quoted part of the field
    for (; c != EOF; c = get()) {
        if (quoted) {
            // A quote inside quotes needs the byte after it: "a""b" yields a"b, while any other
            // byte closes the quoted part and is handled below as unquoted.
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
            // A carriage return not followed by a line feed is data, and the byte read to find
            // that out goes back.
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
            fields.resize(m_used);
            return true;
        }
        if (c == ',') {
            // A quote opens a quoted part only while the field has no bytes: in 3" pipe it is kept
            // as a character.
            startField(fields);
        } else if (c == '"' && m_fieldBytes == 0) {
            quoted = true;
        } else {
            append(fields, static_cast<char>(c));
            appendPlainRun(fields);
        }
    }
    m_openQuote = quoted;
    fields.resize(m_used);
    // A last record without a line end still counts, but one cut short by a read error does not.
    return m_readErrno == 0;
}

std::string_view TrimmedField(std::string_view field) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    if (field.empty() || (!blank(field.front()) && !blank(field.back()))) {
        return field;  // as most are
    }
    // A field of blanks alone shrinks to empty here, hence the test for empty in both loops.
    while (!field.empty() && blank(field.front())) {
        field.remove_prefix(1);
    }
    while (!field.empty() && blank(field.back())) {
        field.remove_suffix(1);
    }
    return field;
}
