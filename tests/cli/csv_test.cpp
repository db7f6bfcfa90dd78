/*
 * Runs CsvReader over text placed in temporary files and checks the records, starting lines and
 * failure state it reports. Most tests go through one helper that reads to the end; the size limit
 * test drives the reader by hand because it must change settings between records. The last test
 * writes fields with AppendCsvField and reads them back, tying writer and reader together.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "cli/csv.h"

namespace {

// The records a text reads as, each with the line it begins on.
struct Read {
    std::vector<std::vector<std::string>> records;
    // Parallel to records: lines[i] is where records[i] begins.
    std::vector<long> lines;
    bool failed;
};

Read ReadAll(const std::string& text) {
    std::FILE* file = std::tmpfile();
    std::fwrite(text.data(), 1, text.size(), file);
    std::rewind(file);
    CsvReader reader(file);
    Read read{{}, {}, false};
    std::vector<std::string> fields;
    // next() returns false both at the end of the text and on an open quote, so failed() is asked
    // after the loop to tell them apart. line() has to be taken before the following next() moves
    // it on.
    while (reader.next(fields)) {
        read.records.push_back(fields);
        read.lines.push_back(reader.line());
    }
    read.failed = reader.failed();
    std::fclose(file);
    return read;
}

using Records = std::vector<std::vector<std::string>>;

TEST(CsvReader, SplitsRecordsAndFields) {
    // The blank line counts as a record of one empty field, the carriage return before a line feed
    // is dropped, and the last record needs no line end.
    const Read read = ReadAll("a,b,c\n1,,3\r\n\nlast");
    EXPECT_EQ(read.records, (Records{{"a", "b", "c"}, {"1", "", "3"}, {""}, {"last"}}));
    EXPECT_EQ(read.lines, (std::vector<long>{1, 2, 3, 4}));
    EXPECT_FALSE(read.failed);
}

TEST(CsvReader, QuotedFieldsHoldCommasQuotesAndLineBreaks) {
    const Read read =
        ReadAll("\"Graphite, Epoxy\",\"say \"\"hi\"\"\"\n\"two\nlines\",x\nnext\n");
    EXPECT_EQ(
        read.records,
        (Records{{"Graphite, Epoxy", "say \"hi\""}, {"two\nlines", "x"}, {"next"}}));
    EXPECT_EQ(read.lines, (std::vector<long>{1, 2, 4}));
}

TEST(CsvReader, AQuoteLeftOpenIsAFailure) {
    const Read read = ReadAll("a\n\"open,b\n");
    EXPECT_TRUE(read.failed);
}

TEST(CsvReader, SkipsAByteOrderMarkBeforeTheFirstRecordOnly) {
    EXPECT_EQ(ReadAll("\xEF\xBB\xBFmaterial,area\n\xEF\xBB\xBFx\n").records,
              (Records{{"material", "area"}, {"\xEF\xBB\xBFx"}}));
}

// Past the fields kept (a header's count) and past the longest record, bytes are
// counted and read past, never kept; the next record reads whole.
TEST(CsvReader, KeepsNoMoreThanItIsToldOrARecordMayHold) {
    const std::string text = "a,b\n1,2,3,4\n" +
                             std::string(CsvReader::kLongestRecord + 5, 'x') +
                             ",y\n\"q\",z\n";
    std::FILE* file = std::tmpfile();
    std::fwrite(text.data(), 1, text.size(), file);
    std::rewind(file);
    CsvReader reader(file);
    std::vector<std::string> fields;
    ASSERT_TRUE(reader.next(fields));
    // Set only after the header has been read, so the header itself is kept whole. The next record
    // then yields two fields while fieldCount() still reports all 4.
    reader.keepFields(2);
    ASSERT_TRUE(reader.next(fields));
    EXPECT_EQ(fields, (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(reader.fieldCount(), 4u);
    EXPECT_FALSE(reader.recordTooLong());
    ASSERT_TRUE(reader.next(fields));
    EXPECT_TRUE(reader.recordTooLong());
    EXPECT_LE(fields[0].size(), CsvReader::kLongestRecord);
    ASSERT_TRUE(reader.next(fields));
    // The flag describes the latest record only, and an overlong record is not a failure: reading
    // goes on and failed() stays false.
    EXPECT_FALSE(reader.recordTooLong());
    EXPECT_EQ(fields, (std::vector<std::string>{"q", "z"}));
    EXPECT_EQ(reader.line(), 4);
    EXPECT_FALSE(reader.next(fields));
    EXPECT_FALSE(reader.failed());
    std::fclose(file);
}

TEST(CsvReader, ARecordAcrossTheBufferReadsWhole) {
    // Coming back whole also requires the record limit to admit a field of 70,000 bytes.
    const std::string field(70000, 'w');
    EXPECT_EQ(ReadAll("a\n" + field + ",b\nc\n").records,
              (Records{{"a"}, {field, "b"}, {"c"}}));
}

TEST(CsvField, IsQuotedOnlyWhereItMustBe) {
    const std::pair<std::string, std::string> cases[] = {
        {"Steel", "Steel"},
        {"", ""},
        {"a,b", "\"a,b\""},
        {"say \"x\"", "\"say \"\"x\"\"\""},
        {"two\nlines", "\"two\nlines\""},
        {"cr\r", "\"cr\r\""}};
    for (const auto& [field, written] : cases) {
        std::string out;
        AppendCsvField(out, field);
        EXPECT_EQ(out, written) << field;
        // Reading back shows why a carriage return needs quotes: bare at the end of a line, it
        // would be taken as part of the line end and lost.
        EXPECT_EQ(ReadAll(out + "\n").records, (Records{{field}})) << field;
    }
}

}  // namespace
