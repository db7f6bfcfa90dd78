// What a saved chart says of itself: its title block, its PNG's scale, the name and
// the folder the save dialog offers.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <map>

#include "tests/popup_helpers.h"
#include "tests/response/response_fixture.h"

namespace {

// Every line of text of an SVG, top to bottom, as an XML reader reads it: a line is
// drawn in runs, one for each font it takes, at the same baseline.
QStringList SvgLines(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader svg(&file);
    std::map<double, QString> lines;
    while (!svg.atEnd()) {
        if (svg.readNext() == QXmlStreamReader::StartElement && svg.name() == u"text") {
            const double y = svg.attributes().value(QStringLiteral("y")).toDouble();
            lines[y] += svg.readElementText(QXmlStreamReader::IncludeChildElements);
        }
    }
    EXPECT_FALSE(svg.hasError()) << svg.errorString().toStdString();
    QStringList texts;
    for (const auto& [y, line] : lines) {
        texts << line.trimmed();
    }
    return texts;
}

class ExportCaption : public ResponseFixture {
protected:
    void SetUp() override {
        ResponseFixture::SetUp();
        Type(dlg, IDC_AREA, "1");
        ASSERT_TRUE(Chart().hasResponse());
        ASSERT_TRUE(folder.isValid());
    }
    // The chart and below it its title block: three lines and half a line around them.
    QSize Picture() const {
        return Chart().size() + QSize(0, 4 * Chart().fontMetrics().lineSpacing());
    }
    // Clicks a save button and runs `act` on the save dialog it opens.
    void WithSaveDialog(const char* button,
                        const std::function<void(QFileDialog&)>& act) {
        WhenOpened([] { return QApplication::activeModalWidget(); },
                   [act](QWidget* opened) {
                       auto* dialog = qobject_cast<QFileDialog*>(opened);
                       ASSERT_NE(dialog, nullptr);
                       act(*dialog);
                   });
        QTest::mouseClick(window->findChild<QPushButton*>(button), Qt::LeftButton);
    }
    static void SaveAs(QFileDialog& dialog, const QString& path) {
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setText(path);
        QTest::keyClick(name, Qt::Key_Return);
    }

    QTemporaryDir folder;
};

TEST_F(ExportCaption, TheSvgSaysWhatItShows) {
    Retype("length", "25");
    QTest::keyClick(Child<QComboBox>("ends"), Qt::Key_Down);
    ASSERT_EQ(window->save(ResponseWindow::Export::Svg, folder.filePath("chart.svg")),
              "");
    const QStringList texts = SvgLines(folder.filePath("chart.svg"));
    ASSERT_GE(texts.size(), 3);
    EXPECT_EQ(texts.mid(texts.size() - 3),
              (QStringList{"Aluminum: E = 1e+07 psi, ρ = 0.1 lbm/in^3",
                           "Section: area 1 inch^2; length 25 inch; η = 0.01; ends fixed",
                           "Wave: longitudinal, force at the center and at the end"}));
}

TEST_F(ExportCaption, ThePngAtTheScaleChosen) {
    auto* scale = Child<QComboBox>("pngScale");
    ASSERT_NE(scale, nullptr);
    EXPECT_EQ(scale->currentText(), "1×");  // the screen's scale
    QTest::keyClick(scale, Qt::Key_Down);
    EXPECT_EQ(scale->currentText(), "2×");
    ASSERT_EQ(window->save(ResponseWindow::Export::Png, folder.filePath("chart.png")),
              "");
    EXPECT_EQ(QImage(folder.filePath("chart.png")).size(), Picture() * 2);
}

TEST_F(ExportCaption, TheSaveDialogSuggestsANameFromTheInputs) {
    Retype("length", "12.5");
    QTest::keyClick(Child<QComboBox>("lengthUnit"), Qt::Key_Down);
    QString offered, in;
    WithSaveDialog("saveSvg", [&](QFileDialog& dialog) {
        offered = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
        in = dialog.directory().absolutePath();
        dialog.reject();
    });
    EXPECT_EQ(offered, "aluminum-12.5cm-free-response.svg");
    // No folder kept yet: the user's documents, or home where there are none; never
    // the working folder.
    const QString documents =
        QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
            .absolutePath();
    EXPECT_EQ(in, QFileInfo(documents).isDir() ? documents : QDir::homePath());
    EXPECT_NE(in, QDir::currentPath());
}

TEST_F(ExportCaption, TheSaveDialogOpensWhereTheLastSaveWent) {
    WithSaveDialog("savePng", [&](QFileDialog& dialog) {
        SaveAs(dialog, folder.filePath("a.png"));
    });
    ASSERT_TRUE(QFile::exists(folder.filePath("a.png")));
    QString in, offered;
    WithSaveDialog("saveCsv", [&](QFileDialog& dialog) {
        in = dialog.directory().absolutePath();
        offered = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
        dialog.reject();
    });
    EXPECT_EQ(in, QDir(folder.path()).absolutePath());
    EXPECT_EQ(offered, "aluminum-40in-free-response.csv");
}

}  // namespace
