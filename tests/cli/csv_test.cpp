#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "cli/csv.h"

namespace {

// The records a text reads as, each with the line it begins on.
struct Read {
    std::vector<std::vector<std::string>> records;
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
        EXPECT_EQ(ReadAll(out + "\n").records, (Records{{field}})) << field;
    }
}

}  // namespace
