#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <charconv>
#include <sstream>

#include "calc/list_selections.h"
#include "calc/result_texts.h"
#include "cli/bar.h"
#include "res/resource.h"
#include "response/response_window.h"
#include "tests/popup_helpers.h"
#include "tests/ui/dialog_fixture.h"
#include "tests/ui/numbers_in.h"
#include "tests/ui/user_actions.h"
#include "ui/about_dlg.h"
#include "ui/help_dlg.h"

namespace {

// A source text of the translation file and its German.
struct Message {
    QString source;
    QString translation;
};

// The text of the element the reader stands on; lupdate writes a carriage return as
// <byte value="xd"/>.
QString ElementText(QXmlStreamReader& xml) {
    QString text;
    const QString name = xml.name().toString();
    while (!(xml.readNext() == QXmlStreamReader::EndElement && xml.name() == name)) {
        if (xml.isCharacters()) {
            text += xml.text();
        } else if (xml.isStartElement() && xml.name() == u"byte") {
            // "xd": a hexadecimal code after an x
            text += QChar(xml.attributes()
                              .value(QLatin1String("value"))
                              .mid(1)
                              .toUInt(nullptr, 16));
        }
        if (xml.atEnd()) {
            break;
        }
    }
    return text;
}

std::vector<Message> Messages() {
    QFile file(QStringLiteral(QUENLIX_GERMAN_TS));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << QUENLIX_GERMAN_TS;
    QXmlStreamReader xml(&file);
    std::vector<Message> messages;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (xml.name() == u"source") {
            messages.push_back({ElementText(xml), {}});
        } else if (xml.name() == u"translation" && !messages.empty()) {
            messages.back().translation = ElementText(xml);
        }
    }
    return messages;
}

QStringList LinesOf(const QString& text) {
    QString plain = text;
    plain.remove(u'\r');
    return plain.split(u'\n');
}

// The lines of the English source texts that German says otherwise: none of them may
// be shown in a German run.
QStringList EnglishOnlyLines() {
    QStringList english;
    for (const Message& message : Messages()) {
        const QStringList german = LinesOf(message.translation);
        for (const QString& line : LinesOf(message.source)) {
            const bool hasWords =
                line.contains(QRegularExpression(QStringLiteral("[A-Za-z]{3}")));
            if (hasWords && !german.contains(line) && !english.contains(line)) {
                english << line;
            }
        }
    }
    return english;
}

// A table's headers and cells.
QStringList TableLines(const QAbstractItemModel& model) {
    QStringList shown;
    for (int column = 0; column < model.columnCount(); ++column) {
        shown << model.headerData(column, Qt::Horizontal).toString();
        for (int row = 0; row < model.rowCount(); ++row) {
            shown << model.index(row, column).data().toString();
        }
    }
    return shown;
}

// Every text a window shows or tells a screen reader, line by line.
QStringList ShownLines(QWidget* window) {
    QStringList shown = LinesOf(window->windowTitle());
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        shown << widget->accessibleName() << widget->accessibleDescription();
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            shown << label->text();
        } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
            shown << button->text();
        } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            for (int row = 0; row < combo->count(); ++row) {
                shown << combo->itemText(row);
            }
        } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
            for (int row = 0; row < list->count(); ++row) {
                shown << list->item(row)->text();
            }
        } else if (auto* box = qobject_cast<QPlainTextEdit*>(widget)) {
            box->grab();  // shown, as on the screen
            shown << LinesOf(box->toPlainText());
        } else if (auto* table = qobject_cast<QTableView*>(widget)) {
            shown << TableLines(*table->model());
        }
    }
    return shown;
}

class InGerman : public DialogFixture {
protected:
    static void ExpectNoEnglish(QWidget* window) {
        const QStringList english = EnglishOnlyLines();
        ASSERT_GT(english.size(), 40);  // the translation file was read
        for (const QString& line : ShownLines(window)) {
            EXPECT_FALSE(english.contains(line))
                << window->windowTitle().toStdString() << ": " << line.toStdString();
        }
    }
};

// No window shows an English text German says otherwise: its caption, labels,
// buttons, lists, results and help, nor what a screen reader is told of them.
TEST_F(InGerman, NoWindowShowsAnEnglishText) {
    Type(dlg, IDC_AREA, "1");
    ExpectNoEnglish(dlg.widget());
    CHelpDlg help(&dlg);
    help.Create();
    ExpectNoEnglish(help.widget());
    help.DestroyWindow();
    CAboutDlg about(&dlg);
    about.Create();
    ExpectNoEnglish(about.widget());
    about.DestroyWindow();
    dlg.OnCompanion(0);  // the frequency response, the first companion
    auto* response = dlg.widget()->findChild<QWidget*>(QStringLiteral("responseWindow"));
    ASSERT_NE(response, nullptr);
    EXPECT_EQ(response->windowTitle(), "Frequenzgang");
    const auto* peaks = response->findChild<QTableView*>(QStringLiteral("peakTable"));
    ASSERT_NE(peaks, nullptr);
    EXPECT_GT(peaks->model()->rowCount(), 0);  // its cells are among the lines checked
    ExpectNoEnglish(response);
    // Its message where there is nothing to draw, too.
    ReplaceText(dlg, IDC_AREA, "0");
    ExpectNoEnglish(response);
}

TEST_F(InGerman, TheWindowMenuIsGerman) {
    const QStringList english = EnglishOnlyLines();
    for (const MenuItem& item : dlg.GetSystemMenu(false)->items()) {
        EXPECT_FALSE(english.contains(QString::fromStdString(item.text))) << item.text;
    }
}

// Qt's own menu of a value box follows the language too.
TEST_F(InGerman, AValueBoxsOwnMenuIsQtsGerman) {
    const QString undo = UndoEntryOfContextMenu(dlg.GetDlgItem(IDC_AREA));
    ASSERT_FALSE(undo.isEmpty()) << "no context menu with an Undo entry";
    EXPECT_TRUE(undo.contains(QStringLiteral("Strg+Z"))) << undo.toStdString();
    EXPECT_FALSE(undo.contains(QStringLiteral("Undo"))) << undo.toStdString();
}

// A German engineer's decimal comma is a decimal separator in the value boxes, as the
// point is: "2,5" gives the results of "2.5", and "2,1e11" Pa with "7,8" kg/m^3 those of
// "2.1e11" and "7.8". The results still write a point.
TEST_F(InGerman, AValueBoxReadsADecimalComma) {
    const auto resultsFor = [this](const char* area) {
        ReplaceText(dlg, IDC_AREA, area);
        return Text(dlg.m_editSpeed) + Text(dlg.m_editImpedance);
    };
    const std::string point = resultsFor("2.5");
    EXPECT_EQ(resultsFor("2,5"), point);
    EXPECT_NE(resultsFor("2"), point);
    EXPECT_EQ(resultsFor("0,25e1"), point);
    EXPECT_EQ(resultsFor("2,5,7"), point);  // a second separator ends the number
    ClickEntry(dlg, IDC_MATERIAL, 7);
    ClickEntry(dlg, IDC_MODULUS_UNIT, 1);
    ClickEntry(dlg, IDC_DENSITY_UNIT, 1);
    const auto speedFor = [this](const char* modulus, const char* density) {
        ReplaceText(dlg, IDC_MODULUS, modulus);
        ReplaceText(dlg, IDC_DENSITY, density);
        return Text(dlg.m_editSpeed);
    };
    EXPECT_EQ(speedFor("2,1e11", "7,8"), speedFor("2.1e11", "7.8"));
    EXPECT_NE(speedFor("2,1e11", "7,8"), " ");
    EXPECT_EQ(Text(dlg.m_editSpeed).find(','), std::string::npos);
}

// The frequency response window reads its entries as the value boxes do.
TEST_F(InGerman, TheResponseWindowReadsADecimalComma) {
    Type(dlg, IDC_AREA, "1");
    dlg.OnCompanion(0);  // the frequency response, the first companion
    auto* response = dlg.widget()->findChild<QWidget*>(QStringLiteral("responseWindow"));
    ASSERT_NE(response, nullptr);
    auto* length = response->findChild<QLineEdit*>(QStringLiteral("length"));
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("sweep.csv"));
    const auto csvFor = [&](const char* text) {
        length->setText(QString::fromUtf8(text));
        QFile::remove(path);
        static_cast<ResponseWindow*>(response)->save(ResponseWindow::Export::Csv, path);
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString()
                                              : std::string();
    };
    const std::string point = csvFor("40.5");
    EXPECT_FALSE(point.empty());
    EXPECT_EQ(csvFor("40,5"), point);
    EXPECT_TRUE(length->property("problem").toString().isEmpty());
}

// The result boxes show, number for number and digit for digit, what they show in
// English: the English texts are calc's own formats filled for the same bar.
TEST_F(InGerman, ResultsHaveTheNumbersOfAnEnglishRun) {
    for (int material = 0; material < 7; ++material) {
        for (int units = 0; units < 4; ++units) {
            ClickEntry(dlg, IDC_MATERIAL, material);
            ClickEntry(dlg, IDC_MODULUS_UNIT, units & 1);
            ClickEntry(dlg, IDC_AREA_UNIT, units >> 1);
            ReplaceText(dlg, IDC_AREA, "2.5");
            Bar bar;
            bar.material = *MaterialOfList(material);
            bar.modulusUnit = ModulusUnitOfList(units & 1);
            bar.areaUnit = AreaUnitOfList(units >> 1);
            bar.area = 2.5;
            const RecalcResult english = ComputeBar(bar);
            EXPECT_EQ(NumbersIn(Text(dlg.m_editSpeed)), NumbersIn(SpeedText(english)));
            EXPECT_EQ(NumbersIn(Text(dlg.m_editImpedance)),
                      NumbersIn(ImpedanceText(english)));
            EXPECT_EQ(Text(dlg.m_editSpeed).find(','), std::string::npos);
        }
    }
}

}  // namespace
