// A chart's export: the save rules (only into a file or under a new name, a failed
// write keeping the old file), the CSV in chunks, the SVG at the chart's size.
#include "widgets/chart_export.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <QBuffer>
#include <QDir>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QWidget>
#include <QXmlStreamReader>
#include <csignal>
#include <fstream>
#include <sstream>

#include "tests/case_name.h"

namespace {

std::string Contents(const QString& path) {
    std::ifstream file(path.toStdString(), std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Writes `text`, and counts that it was asked to.
ChartExport::Write Writing(std::string text, int& calls) {
    return [text = std::move(text), &calls](QIODevice& out) {
        ++calls;
        return out.write(text.data(), static_cast<qint64>(text.size())) ==
               static_cast<qint64>(text.size());
    };
}

struct Refused {
    const char* name;
    const char* path;  // in the scratch folder
    const char* reason;
};

void PrintTo(const Refused& c, std::ostream* os) {
    *os << c.name;
}

class SaveRefuses : public ::testing::TestWithParam<Refused> {
protected:
    // A pipe, a folder and links to each, in a scratch folder.
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        ASSERT_EQ(mkfifo(Path("pipe").c_str(), 0600), 0);
        ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("folder")));
        ASSERT_EQ(symlink(Path("pipe").c_str(), Path("to-pipe").c_str()), 0);
        ASSERT_EQ(symlink(Path("folder").c_str(), Path("to-folder").c_str()), 0);
    }
    std::string Path(const char* name) const {
        return folder.filePath(QString::fromLatin1(name)).toStdString();
    }
    QTemporaryDir folder;
};

// Refused with the reason before anything is written, and the folder as it was: the
// pipe still a pipe, no temporary file left.
TEST_P(SaveRefuses, WhatIsNotAFile) {
    const Refused& c = GetParam();
    const QString path = QString::fromStdString(Path(c.path));
    int calls = 0;
    EXPECT_EQ(ChartExport::save(path, Writing("x,y\n", calls)),
              "Could not save " + path + ": " + QString::fromLatin1(c.reason));
    EXPECT_EQ(calls, 0);
    struct stat pipe {};
    ASSERT_EQ(lstat(Path("pipe").c_str(), &pipe), 0);
    EXPECT_TRUE(S_ISFIFO(pipe.st_mode));
    EXPECT_EQ(QDir(folder.path())
                  .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden |
                             QDir::System),
              (QStringList{"folder", "pipe", "to-folder", "to-pipe"}));
    EXPECT_TRUE(QDir(folder.filePath(QStringLiteral("folder"))).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    ThePlaces, SaveRefuses,
    ::testing::Values(Refused{"APipe", "pipe", "it is a device or a pipe, not a file"},
                      Refused{"ALinkToAPipe", "to-pipe",
                              "it is a device or a pipe, not a file"},
                      Refused{"AFolder", "folder", "it is a folder"},
                      Refused{"ALinkToAFolder", "to-folder", "it is a folder"}),
    CaseName());

// A device: only asked once a pipe is refused, so that a save that would replace
// one never reaches /dev/null.
TEST_F(SaveRefuses, ADevice) {
    int calls = 0;
    ASSERT_NE(ChartExport::save(QString::fromStdString(Path("pipe")), Writing("", calls)),
              "");
    EXPECT_EQ(ChartExport::save(QStringLiteral("/dev/null"), Writing("", calls)),
              "Could not save /dev/null: it is a device or a pipe, not a file");
    EXPECT_EQ(calls, 0);
    struct stat device {};
    ASSERT_EQ(lstat("/dev/null", &device), 0);
    EXPECT_TRUE(S_ISCHR(device.st_mode));
}

TEST(ChartExportSave, ReplacesAFileAndWritesANewOne) {
    QTemporaryDir folder;
    const QString old = folder.filePath(QStringLiteral("old.csv"));
    std::ofstream(old.toStdString()) << "the old table\n";
    int calls = 0;
    EXPECT_EQ(ChartExport::save(old, Writing("a,b\n1,2\n", calls)), "");
    EXPECT_EQ(Contents(old), "a,b\n1,2\n");
    const QString fresh = folder.filePath(QStringLiteral("new.csv"));
    EXPECT_EQ(ChartExport::save(fresh, Writing("c\n", calls)), "");
    EXPECT_EQ(Contents(fresh), "c\n");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files),
              (QStringList{"new.csv", "old.csv"}));
}

// A disk that fills up during the save of a CSV: the old file stays whole, and the
// message names the path and the system's reason.
TEST(ChartExportSave, AFailedWriteKeepsTheOldFile) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("old.csv"));
    std::ofstream(path.toStdString()) << "the old table\n";
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    const auto signalBefore = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    small.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &small);
    const QString problem = ChartExport::save(path, [](QIODevice& out) {
        return ChartExport::writeCsv(
            out, 100000, [](std::string& text) { text += "n\n"; },
            [](std::string& text, long i) { text += std::to_string(i) + '\n'; });
    });
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, signalBefore);
    EXPECT_EQ(problem.toStdString(),
              ("Could not save " + path + ": File too large").toStdString());
    EXPECT_EQ(Contents(path), "the old table\n");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"old.csv"});
}

TEST(ChartExportSave, AWriteThatGivesUpKeepsTheOldFile) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("old.csv"));
    std::ofstream(path.toStdString()) << "the old table\n";
    const QString problem = ChartExport::save(path, [](QIODevice& out) {
        out.write("half a table");
        return false;
    });
    EXPECT_TRUE(problem.startsWith("Could not save " + path + ": "))
        << problem.toStdString();
    EXPECT_EQ(Contents(path), "the old table\n");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"old.csv"});
}

// More rows than one chunk holds: every row once, in order, after the header.
TEST(ChartExportCsv, WritesEveryRowInOrder) {
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    const long count = 20000;
    ASSERT_TRUE(ChartExport::writeCsv(
        out, count, [](std::string& text) { text += "i,square\n"; },
        [](std::string& text, long i) {
            text += std::to_string(i) + ',' + std::to_string(i * i) + '\n';
        }));
    std::string want = "i,square\n";
    for (long i = 0; i < count; ++i) {
        want += std::to_string(i) + ',' + std::to_string(i * i) + '\n';
    }
    EXPECT_GT(want.size(), std::size_t{1} << 16);
    EXPECT_TRUE(out.data().toStdString() == want);
}

TEST(ChartExportCsv, NoRowsIsTheHeader) {
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    ASSERT_TRUE(ChartExport::writeCsv(
        out, 0, [](std::string& text) { text += "f\n"; },
        [](std::string& text, long) { text += "row\n"; }));
    EXPECT_EQ(out.data(), "f\n");
}

// A chart of 300 by 200 with a 12 point text: the file is as large as the chart, the
// text as large as on the screen, at the widget's resolution, and the texts and the
// title read back as they were given.
TEST(ChartExportSvg, AtTheChartsSizeAndResolution) {
    QWidget chart;
    chart.resize(300, 200);
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    const auto paint = [](QPainter& painter, const QRectF& area) {
        painter.fillRect(area, Qt::white);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSize(12);
        painter.setFont(font);
        painter.drawText(QPointF(10, 30), QStringLiteral("R & D <1>"));
    };
    ASSERT_TRUE(ChartExport::writeSvg(out, chart, paint, QStringLiteral("A & <chart>")));
    const QByteArray svg = out.data();
    QSvgRenderer renderer(svg);
    ASSERT_TRUE(renderer.isValid()) << svg.constData();
    EXPECT_EQ(renderer.viewBoxF(), QRectF(0, 0, 300, 200));
    QStringList texts;
    QString title;
    QSizeF millimetres;
    for (QXmlStreamReader xml(svg); !xml.atEnd();) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"svg") {
            const auto length = [&xml](const char* name) {
                return xml.attributes().value(QLatin1String(name)).chopped(2).toDouble();
            };
            millimetres = QSizeF(length("width"), length("height"));
        } else if (xml.isStartElement() && xml.name() == u"title") {
            title = xml.readElementText();
        } else if (xml.isStartElement() && xml.name() == u"text") {
            texts << xml.readElementText();
        }
        ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    }
    // As large as the chart on its screen: its pixels at the screen's resolution.
    EXPECT_NEAR(millimetres.width(), 300 * 25.4 / chart.logicalDpiX(), 1e-3);
    EXPECT_NEAR(millimetres.height(), 200 * 25.4 / chart.logicalDpiY(), 1e-3);
    EXPECT_EQ(title.toStdString(), "A & <chart>");
    EXPECT_EQ(texts, QStringList{"R & D <1>"});
    const double pixels = 12.0 * chart.logicalDpiY() / 72;
    EXPECT_NE(svg.indexOf(QByteArray("font-size=\"") + QByteArray::number(pixels) + '"'),
              -1)
        << svg.constData();
}

}  // namespace
