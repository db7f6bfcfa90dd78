#pragma once

#include <array>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

// Comma-separated values as RFC 4180 writes them: a field in double quotes may hold
// commas, line breaks and doubled quotes; records end with LF or CR LF. A UTF-8 byte
// order mark before the first record, as a spreadsheet writes one, is skipped.
class CsvReader {
public:
    // The most bytes a record may hold: past them it is too long, and the rest of it
    // is read past, not kept, so that a line of any length costs no more memory.
    static constexpr std::size_t kLongestRecord = 1 << 20;

    explicit CsvReader(std::FILE* input) : m_input(input) {}

    // The next record's fields; false at the end of the input or where it cannot be
    // read further.
    bool next(std::vector<std::string>& fields);
    // Fields past this many are counted, not kept (the header's count, once read).
    void keepFields(std::size_t count) { m_kept = count; }
    // The last record's fields, those not kept included.
    std::size_t fieldCount() const { return m_fieldCount; }
    bool recordTooLong() const { return m_tooLong; }
    // The line the last record began on, from 1.
    long line() const { return m_recordLine; }
    // The input could not be read (errno in readErrno), or ended inside a quoted field.
    bool failed() const { return m_readErrno != 0 || m_openQuote; }
    int readErrno() const { return m_readErrno; }

private:
    // The next byte, or EOF; inline, for it is called for every byte of a table.
    int get() {
        return m_position < m_end ? static_cast<unsigned char>(m_buffer[m_position++])
                                  : refill();
    }
    int refill();
    // A record that lies whole in the buffer, with no quote, no carriage return and
    // no more bytes than a record may hold, split at once: the common case, at the
    // speed of memchr. False, with nothing read, for any other.
    bool nextPlainRecord(std::vector<std::string>& fields);
    void unget() { --m_position; }  // only right after a get() that returned a byte
    void append(std::vector<std::string>& fields, char c);
    // The plain bytes that follow in the buffer, up to a comma, a quote or a line end,
    // at once.
    void appendPlainRun(std::vector<std::string>& fields);
    void startField(std::vector<std::string>& fields);

    std::FILE* m_input;
    std::array<char, 1 << 16> m_buffer;
    std::size_t m_position = 0;
    std::size_t m_end = 0;
    bool m_started = false;
    long m_line = 1;
    long m_recordLine = 0;
    std::size_t m_kept = static_cast<std::size_t>(-1);
    std::size_t m_fieldCount = 0;
    std::size_t m_used = 0;  // the fields of the record kept so far
    std::size_t m_recordBytes = 0;
    std::size_t m_fieldBytes = 0;
    bool m_tooLong = false;
    int m_readErrno = 0;    // reported: the bytes read before the failure are used
    int m_failedErrno = 0;  // of the read that failed, once it has failed
    bool m_openQuote = false;
};

// A field without the blanks and tabs around it.
std::string_view TrimmedField(std::string_view field);
