// Load Measurement: a measured curve drawn over the model and read beside it; a bad
// file refused in one line, the measurement shown before kept.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>

#include "response/measurement_loader.h"
#include "response/measurement_view.h"
#include "tests/popup_helpers.h"
#include "tests/response/response_fixture.h"

namespace {

// 50 lbf sec/in at the end, near the bar's own 50.9 for aluminum of 1 in^2.
constexpr char kMeasured[] =
    "frequency_hz,edge_magnitude_lbf_sec_in,edge_phase_deg\n"
    "100,50,0\n"
    "10000,50,0\n";

// Each test starts with a bar's response already drawn, and its files go into a temporary folder
// that is deleted with the fixture.
class MeasurementLoad : public ResponseFixture {
protected:
    void SetUp() override {
        ResponseFixture::SetUp();
        Type(dlg, IDC_AREA, "1");
        // A failure here keeps the test's body from running, so no test draws a measurement over
        // an empty chart.
        ASSERT_TRUE(Chart().hasResponse());
    }

    // The file closes as it leaves scope on return, so the whole text is on disk before a loader
    // opens the path.
    QString Write(const char* name, const char* text) {
        const QString path = m_folder.filePath(QString::fromLatin1(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return path;
    }

    // Chosen in the open dialog and Enter pressed, as a user loads a file.
    void LoadThroughTheDialog(const QString& path) {
        // Arranged before the click below, so that the modal dialog the click opens finds its
        // answer waiting.
        WhenOpened([] { return QApplication::activeModalWidget(); },
                   [path](QWidget* opened) {
                       // The assertions in here leave this handler, not the test. The name box is
                       // a child of Qt's own file dialog; a native one would have no such child.
                       auto* dialog = qobject_cast<QFileDialog*>(opened);
                       ASSERT_NE(dialog, nullptr);
                       auto* name =
                           dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                       ASSERT_NE(name, nullptr);
                       name->setText(path);
                       QTest::keyClick(name, Qt::Key_Return);
                   });
        QTest::mouseClick(Child<QPushButton>("loadMeasurement"), Qt::LeftButton);
    }

    // The pixels of the measurement's colour inside the |Z| plot.
    int MeasuredPixels(const QImage& image) const {
        const QColor colour = MeasurementColour(Chart().palette());
        const QRect plot = Chart().plotsIn(Chart().rect()).first.toAlignedRect();
        int count = 0;
        // QRect's bottom() and right() lie inside it, so both loops include them: a plot 10 pixels
        // wide from 0 has right() 9.
        for (int y = plot.top(); y <= plot.bottom(); ++y) {
            for (int x = plot.left(); x <= plot.right(); ++x) {
                // Only exact matches count: a pixel blended with what lies beneath it is left out.
                count += image.pixelColor(x, y).rgb() == colour.rgb();
            }
        }
        return count;
    }
    QImage Drawn() const {
        // grab() is not const, hence the cast. The fixed format matters to the comparisons of two
        // drawings, as images of different formats are unequal.
        return const_cast<ResponseChart&>(Chart()).grab().toImage().convertToFormat(
            QImage::Format_RGB32);
    }
    QString Readout() const { return Child<QLabel>("readout")->text(); }
    QString Status() const { return Child<QLabel>("measurementStatus")->text(); }

    QTemporaryDir m_folder;
};

TEST_F(MeasurementLoad, DrawsTheFileOverTheModelAndReadsIt) {
    EXPECT_EQ(MeasuredPixels(Drawn()), 0);
    EXPECT_FALSE(Readout().contains(QStringLiteral("Measured")));
    LoadThroughTheDialog(Write("shaker.csv", kMeasured));
    EXPECT_EQ(Status(), QStringLiteral("shaker.csv: 2 rows, impedance at the end"));
    // The rows span 100 Hz to 10 kHz, two of the chart's four decades, so the line crosses about
    // half the plot's width.
    EXPECT_GT(MeasuredPixels(Drawn()), 50);
    // The cursor starts halfway along 10 Hz to 100 kHz, at 1000 Hz.
    EXPECT_TRUE(Readout().endsWith(
        QStringLiteral("\nMeasured, end: |Z| = 50 lbf sec/in, phase 0°")))
        << Readout().toStdString();
    auto* chart = const_cast<ResponseChart*>(&Chart());
    chart->setFocus();
    // Home takes the cursor to 10 Hz, below the file's first row at 100 Hz, where there is nothing
    // to read.
    QTest::keyClick(chart, Qt::Key_Home);
    EXPECT_TRUE(
        Readout().endsWith(QStringLiteral("\nMeasured, end: no measurement here")))
        << Readout().toStdString();
}

TEST_F(MeasurementLoad, ABadFileSaysWhatAndWhereAndChangesNothing) {
    auto* loader = window->findChild<MeasurementLoader*>();
    ASSERT_NE(loader, nullptr);
    // A good measurement comes first, so that the bad files have something to disturb.
    ASSERT_EQ(loader->load(Write("good.csv", kMeasured)), QString());
    const QImage before = Drawn();
    const QString readout = Readout();
    const QString problem =
        QStringLiteral("bad.csv, line 3: frequency 'abc' is not a number");
    EXPECT_EQ(loader->load(Write("bad.csv",
                                 "frequency_hz,edge_magnitude_n_sec_m,"
                                 "edge_phase_deg\n1,2,3\nabc,2,3\n")),
              problem);
    EXPECT_EQ(Status(), problem);
    EXPECT_EQ(Drawn(), before);
    EXPECT_EQ(Readout(), readout);
    EXPECT_EQ(
        loader->load(m_folder.filePath(QStringLiteral("missing.csv"))),
        QStringLiteral("missing.csv: cannot be opened (No such file or directory)"));
    EXPECT_EQ(Drawn(), before);
}

}  // namespace
