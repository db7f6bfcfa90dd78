/*
 * Lists a chart's peaks in a table and gives them out as CSV. PeakTable passes new peaks to
 * PeakModel, which updates its rows and answers the view cell by cell. Copying and saving do not
 * use the cells' text: both build their rows from the peaks themselves through csv, copying with
 * the selected rows and saving with all.
 */
#include "response/peak_table.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIODevice>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <set>
#include <utility>

#include "calc/number_text.h"
#include "calc/peak_rows.h"
#include "widgets/chart_export.h"
#include "widgets/log_axes.h"

namespace {

// %.{digits}g in the C locale.
std::string Digits(double value, int digits) {
    // Room enough without a check of the result: the callers ask for at most 16 digits, and with a
    // sign, a point and an exponent such as e-308 that makes 23 characters. to_chars writes no
    // closing null, so the end comes from its returned pointer.
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value,
                                       std::chars_format::general, digits);
    return std::string(text, written.ptr);
}

// The window's digits (TickLabel's four) where they tell a peak from the drive's
// next ones; more where a dense table's neighbours would otherwise read alike. The
// other drive's peaks may stand at one frequency with them, and are not counted.
QString FrequencyText(const std::vector<Peak>& peaks, std::size_t row) {
    const Peak& peak = peaks[row];
    const auto ofTheDrive = [&peak](const Peak& other) {
        return other.drive == peak.drive;
    };
    std::vector<double> neighbours;
    const auto after = peaks.begin() + std::ptrdiff_t(row) + 1;
    if (const auto above = std::find_if(after, peaks.end(), ofTheDrive);
        above != peaks.end()) {
        neighbours.push_back(above->frequencyHz);
    }
    // A reverse iterator made from the row's own position starts at the row before it, so this
    // search goes down from there; for row 0 it equals rend at once. As the peaks are in order of
    // frequency, the first match on each side is the nearest.
    const auto before = std::make_reverse_iterator(after - 1);
    if (const auto below = std::find_if(before, peaks.rend(), ofTheDrive);
        below != peaks.rend()) {
        neighbours.push_back(below->frequencyHz);
    }
    // With peaks at 1234.1 and 1234.4 Hz four digits give 1234 for both, so the loop goes on to
    // five, where they differ.
    for (int digits = 4; digits < 17; ++digits) {
        const std::string text = Digits(peak.frequencyHz, digits);
        if (std::ranges::none_of(neighbours,
                                 [&](double f) { return Digits(f, digits) == text; })) {
            return QString::fromStdString(text);
        }
    }
    // Reached when even 16 digits read alike, as for two peaks of a drive at the same frequency.
    return QString::fromStdString(ShortestText(peak.frequencyHz));
}

// Infinite without loss at an antiresonance, as the hover readout writes it.
QString MagnitudeText(double magnitude) {
    return std::isfinite(magnitude) ? QString::fromStdString(TickLabel(magnitude))
                                    : QStringLiteral("∞");
}

}  // namespace

// The rows that stay are changed in place, the rest inserted or removed: a view keeps
// its selection and lays out again only where the rows' number changes. A moment's
// headings are others.
void PeakModel::setPeaks(std::vector<Peak> peaks, bool moment) {
    if (moment != m_moment) {
        // A reset makes the view read the headings again along with the rows, at the price of the
        // selection.
        beginResetModel();
        m_peaks = std::move(peaks);
        m_moment = moment;
        endResetModel();
        return;
    }
    // Only the tail is inserted or removed. Going from 3 rows to 5 inserts the new rows 3 and 4,
    // then copies the new rows 0 to 2 over the old ones. The begin and end calls must enclose the
    // change to m_peaks, with row numbers that are inclusive at both ends.
    const int before = rowCount(), after = int(peaks.size());
    if (after < before) {
        beginRemoveRows({}, after, before - 1);
        m_peaks.resize(std::size_t(after));
        endRemoveRows();
    } else if (after > before) {
        beginInsertRows({}, before, after - 1);
        m_peaks.insert(m_peaks.end(), peaks.begin() + before, peaks.end());
        endInsertRows();
    }
    const int kept = std::min(before, after);
    std::copy(peaks.begin(), peaks.begin() + kept, m_peaks.begin());
    // With no row kept, the last index would be for row -1.
    if (kept > 0) {
        // Names every kept row, because a row's frequency text depends on its neighbours and can
        // change when its own peak does not.
        emit dataChanged(index(0, 0), index(kept - 1, columnCount() - 1));
    }
}

int PeakModel::rowCount(const QModelIndex& parent) const {
    // The table is flat: Qt asks with a valid parent for a cell's children, and there are none.
    return parent.isValid() ? 0 : int(m_peaks.size());
}

int PeakModel::columnCount(const QModelIndex& parent) const {
    // data and headerData each know columns 0 to 4; a further entry in kPeakColumns shows an empty
    // column until both have a case for it.
    return parent.isValid() ? 0 : int(kPeakColumns.size());
}

QVariant PeakModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid()) {
        return {};
    }
    const std::size_t row = std::size_t(index.row());
    const Peak& peak = m_peaks[row];
    switch (index.column()) {
        case 0:
            return FrequencyText(m_peaks, row);
        case 1:
            return peak.drive == PeakDrive::Center ? tr("center") : tr("end");
        case 2:
            return peak.kind == PeakKind::Resonance ? tr("resonance")
                                                    : tr("antiresonance");
        case 3:
            return MagnitudeText(peak.magnitude);
        case 4:
            return MagnitudeText(peak.magnitudeSi);
        default:
            return {};
    }
}

QVariant PeakModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal) {
        return {};
    }
    // These units depend on m_moment, which is why setPeaks resets the model when it changes.
    // Their order must match data, with magnitude in column 3 and magnitudeSi in column 4.
    const QString us =
        m_moment ? QStringLiteral("lbf in sec") : QStringLiteral("lbf sec/in");
    const QString si = m_moment ? QStringLiteral("N m sec") : QStringLiteral("N sec/m");
    const QString names[] = {tr("Frequency, Hz"), tr("Drive"), tr("Kind"),
                             tr("|Z|, %1").arg(us), tr("|Z|, %1").arg(si)};
    return section >= 0 && section < 5 ? names[section] : QVariant();
}

PeakTable::PeakTable(QWidget* parent) : QWidget(parent) {
    m_model = new PeakModel(this);
    m_view = new QTableView(this);
    m_view->setObjectName(QStringLiteral("peakTable"));
    m_view->setModel(m_model);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->verticalHeader()->hide();
    m_view->setWordWrap(false);
    // Room for a number's longest text and the longest word, measured once: measuring
    // every row of a long table would cost each keystroke.
    const QFontMetrics metrics = m_view->fontMetrics();
    const int number =
        metrics.horizontalAdvance(QStringLiteral("0.00000000000000000e-000"));
    // Translated through PeakModel, so that the word measured is the one its cells show. The extra
    // quarter leaves room for the cell's margins: 100 pixels become 125.
    const int word = metrics.horizontalAdvance(PeakModel::tr("antiresonance")) * 5 / 4;
    for (const auto& [column, width] : {std::pair{0, number}, std::pair{1, word},
                                        std::pair{2, word}, std::pair{3, number}}) {
        m_view->setColumnWidth(column, width);
    }
    // Takes the width left over, so the last column needs none set above.
    m_view->horizontalHeader()->setStretchLastSection(true);
    auto* copy = new QAction(tr("&Copy Peaks"), m_view);
    copy->setShortcut(QKeySequence::Copy);
    // The copy key works only while the table view itself has the focus, so it does not take the
    // key from other controls in the window.
    copy->setShortcutContext(Qt::WidgetShortcut);
    connect(copy, &QAction::triggered, this, &PeakTable::copySelection);
    m_view->addAction(copy);
    // Makes the right-click menu out of the view's own actions, here the copy action added above.
    m_view->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* buttons = new QHBoxLayout;
    auto* copyButton = new QPushButton(tr("Copy Pea&ks"), this);
    copyButton->setObjectName(QStringLiteral("copyPeaks"));
    auto* saveButton = new QPushButton(tr("Save Pe&aks CSV..."), this);
    saveButton->setObjectName(QStringLiteral("savePeaks"));
    for (QPushButton* button : {copyButton, saveButton}) {
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    buttons->addStretch(1);
    connect(copyButton, &QPushButton::clicked, this, &PeakTable::copySelection);
    connect(saveButton, &QPushButton::clicked, this, [this] {
        ChartExport::chooseAndSave(this, ChartExport::Format::Csv,
                                   [this](QIODevice& out) { return write(out); });
    });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    layout->addLayout(buttons);
}

void PeakTable::setPeaks(std::vector<Peak> peaks, bool moment) {
    m_model->setPeaks(std::move(peaks), moment);
}

std::string PeakTable::csv(bool selectedOnly) const {
    // A set, since the selection may come in the order of the clicks: rows 5 and then 2 are still
    // written as 2, 5.
    std::set<int> rows;
    for (const QModelIndex& index : m_view->selectionModel()->selectedRows()) {
        rows.insert(index.row());
    }
    std::string text;
    AppendPeakCsvHeader(text, m_model->moment());
    const std::vector<Peak>& all = peaks();
    for (int row = 0; row < int(all.size()); ++row) {
        // With nothing selected, a copy takes the whole table.
        if (!selectedOnly || rows.empty() || rows.contains(row)) {
            AppendPeakCsvRow(text, all[std::size_t(row)]);
        }
    }
    return text;
}

void PeakTable::copySelection() const {
    QApplication::clipboard()->setText(QString::fromStdString(csv(true)));
}

QString PeakTable::save(const QString& path) const {
    return ChartExport::save(path, [this](QIODevice& out) { return write(out); });
}

bool PeakTable::write(QIODevice& out) const {
    const std::string text = csv(false);
    // A short write counts as a failure, and so does the -1 that QIODevice gives on an error.
    return out.write(text.data(), qint64(text.size())) == qint64(text.size());
}
