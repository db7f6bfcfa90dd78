#pragma once

#include <array>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

// Comma-separated values as RFC 4180 writes them: a field in double quotes may hold
// commas, line breaks and doubled quotes; records end with LF or CR LF.
class CsvReader {
public:
    explicit CsvReader(std::FILE* input) : m_input(input) {}

    // The next record's fields; false at the end of the input.
    bool next(std::vector<std::string>& fields);
    // The line the last record began on, from 1.
    long line() const { return m_recordLine; }
    // The input could not be read, or ended inside a quoted field.
    bool failed() const { return m_readError || m_openQuote; }
    bool readError() const { return m_readError; }

private:
    int get();
    void unget();

    std::FILE* m_input;
    std::array<char, 1 << 16> m_buffer;
    std::size_t m_position = 0;
    std::size_t m_end = 0;
    long m_line = 1;
    long m_recordLine = 0;
    bool m_readError = false;
    bool m_openQuote = false;
};

// A field without the blanks and tabs around it.
std::string_view TrimmedField(std::string_view field);

// Appends a field, in quotes where it needs them.
void AppendCsvField(std::string& out, std::string_view field);
