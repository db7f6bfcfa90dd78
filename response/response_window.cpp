#include "response/response_window.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QSpinBox>
#include <QStyle>
#include <QVBoxLayout>
#include <functional>

#include "calc/number_text.h"
#include "calc/response_rows.h"
#include "calc/units.h"
#include "response/chart_axes.h"
#include "response/response_chart.h"
#include "response/svg_picture.h"
#include "widgets/focus_ring.h"

namespace {

constexpr double kDefaultInches = 40;
constexpr double kDefaultCentimetres = 100;
constexpr int kDefaultCsvPoints = 400;
// Rows gathered before they are written, so that a million rows take little memory.
constexpr std::size_t kCsvChunk = 1 << 16;

// A comma reads as a decimal separator where the language writes one, as in the
// calculator's value boxes.
DecimalSeparator SessionSeparator() {
    return QLocale().decimalPoint() == QStringLiteral(",")
               ? DecimalSeparator::PointOrComma
               : DecimalSeparator::Point;
}

// A number as the program writes it in every language, with a point.
QString Shown(double value) {
    return QString::fromStdString(ShortestText(value));
}

QString Frequencies(const std::vector<double>& frequencies) {
    QStringList shown;
    for (const double f : frequencies) {
        shown << QString::fromStdString(TickLabel(f));
    }
    return shown.join(QStringLiteral(", "));
}

// The warning a box carries while its text cannot be used.
void Mark(QLineEdit& box, const QString& problem) {
    QAction* warning = box.actions().value(0);
    warning->setVisible(!problem.isEmpty());
    warning->setToolTip(problem);
    box.setProperty("problem", problem);
    box.setAccessibleDescription(problem);
}

// Each CSV chunk of the sweep, in order; false as soon as `write` is.
bool ForEachCsvChunk(const std::optional<FiniteBar>& bar, double from, double to,
                     long count, const std::function<bool(const std::string&)>& write) {
    std::string chunk;
    AppendResponseCsvHeader(chunk);
    for (long i = 0; i < count; ++i) {
        AppendResponseCsvRow(chunk,
                             ResponseRowAt(bar, SweepFrequency(from, to, count, i)));
        if (chunk.size() >= kCsvChunk) {
            if (!write(chunk)) {
                return false;
            }
            chunk.clear();
        }
    }
    return chunk.empty() || write(chunk);
}

}  // namespace

ResponseWindow::ResponseWindow(QWidget* owner) : QWidget(owner, Qt::Window) {
    setWindowTitle(tr("Frequency Response"));
    setObjectName(QStringLiteral("responseWindow"));
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->addWidget(buildInputs());
    m_problems = new QLabel(content);
    m_problems->setObjectName(QStringLiteral("problems"));
    m_problems->setWordWrap(true);
    m_problems->setForegroundRole(QPalette::Text);
    layout->addWidget(m_problems);
    m_chart = new ResponseChart(content);
    m_chart->setObjectName(QStringLiteral("chart"));
    layout->addWidget(m_chart, 1);
    m_readout = new QLabel(content);
    m_readout->setObjectName(QStringLiteral("readout"));
    m_readout->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_resonances = new QLabel(content);
    m_resonances->setObjectName(QStringLiteral("resonances"));
    m_resonances->setWordWrap(true);
    m_resonances->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Room for their lines from the start, so that nothing moves as they change.
    const int line = fontMetrics().lineSpacing();
    m_readout->setMinimumHeight(3 * line);
    m_resonances->setMinimumHeight(4 * line);
    layout->addWidget(m_readout);
    layout->addWidget(m_resonances);
    layout->addWidget(buildExports());
    connect(m_chart, &ResponseChart::readoutChanged, m_readout, &QLabel::setText);

    // On a screen too small for it, the window scrolls.
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(content);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
    const QSize wanted = content->sizeHint() + QSize(2, 2);
    const QRect screen = owner && owner->screen() ? owner->screen()->availableGeometry()
                                                  : QRect(0, 0, 640, 480);
    resize(wanted.boundedTo(screen.size() * 0.9));
    new QShortcut(QKeySequence::Cancel, this, this, &QWidget::close);
    FocusRing::FollowFocusIn(*this);
    // Whatever takes the focus comes into view, however it was reached.
    connect(qApp, &QApplication::focusChanged, scroll,
            [scroll, content](QWidget*, QWidget* now) {
                if (now != nullptr && content->isAncestorOf(now)) {
                    scroll->ensureWidgetVisible(now, 8, 8);
                }
            });
    for (QLineEdit* box : {m_length, m_lossFactor, m_from, m_to}) {
        connect(box, &QLineEdit::textChanged, this, &ResponseWindow::recompute);
    }
    for (QComboBox* box : {m_lengthUnit, m_ends, m_unit}) {
        connect(box, &QComboBox::currentIndexChanged, this, &ResponseWindow::recompute);
    }
    recompute();
}

QLineEdit* ResponseWindow::addNumberBox(const char* name) {
    auto* box = new QLineEdit(this);
    box->setObjectName(QString::fromLatin1(name));
    box->addAction(style()->standardIcon(QStyle::SP_MessageBoxWarning),
                   QLineEdit::TrailingPosition)
        ->setVisible(false);
    return box;
}

QWidget* ResponseWindow::buildInputs() {
    auto* inputs = new QWidget(this);
    auto* grid = new QGridLayout(inputs);
    grid->setContentsMargins(0, 0, 0, 0);
    const auto combo = [this](const char* name, const QStringList& entries) {
        auto* box = new QComboBox(this);
        box->setObjectName(QString::fromLatin1(name));
        box->addItems(entries);
        return box;
    };
    const auto label = [grid](const QString& text, QWidget* buddy, int row, int column) {
        auto* shown = new QLabel(text);
        shown->setBuddy(buddy);
        grid->addWidget(shown, row, column);
    };
    m_length = addNumberBox("length");
    m_lengthUnit = combo("lengthUnit", {QStringLiteral("inch"), QStringLiteral("cm")});
    m_lossFactor = addNumberBox("lossFactor");
    m_ends = combo("ends", {tr("free"), tr("fixed")});
    m_from = addNumberBox("from");
    m_to = addNumberBox("to");
    m_unit =
        combo("impedanceUnit", {QStringLiteral("lbf sec/in"), QStringLiteral("N sec/m")});
    m_length->setText(Shown(kDefaultInches));
    m_lossFactor->setText(Shown(0.01));
    m_from->setText(Shown(10));
    m_to->setText(Shown(100000));
    label(tr("&Length:"), m_length, 0, 0);
    grid->addWidget(m_length, 0, 1);
    grid->addWidget(m_lengthUnit, 0, 2);
    label(tr("Loss &factor:"), m_lossFactor, 0, 3);
    grid->addWidget(m_lossFactor, 0, 4);
    label(tr("&Ends:"), m_ends, 0, 5);
    grid->addWidget(m_ends, 0, 6);
    label(tr("F&rom:"), m_from, 1, 0);
    grid->addWidget(m_from, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Hz")), 1, 2);
    label(tr("&To:"), m_to, 1, 3);
    grid->addWidget(m_to, 1, 4);
    grid->addWidget(new QLabel(QStringLiteral("Hz")), 1, 5);
    label(tr("Chart &unit:"), m_unit, 2, 0);
    grid->addWidget(m_unit, 2, 1, 1, 2);
    m_points = new QSpinBox(this);
    m_points->setObjectName(QStringLiteral("points"));
    m_points->setRange(2, 1000000);
    m_points->setValue(kDefaultCsvPoints);
    // A count, in the same digits in every language.
    m_points->setLocale(QLocale::c());
    label(tr("CSV p&oints:"), m_points, 2, 3);
    grid->addWidget(m_points, 2, 4);
    grid->setColumnStretch(7, 1);
    return inputs;
}

QWidget* ResponseWindow::buildExports() {
    auto* exports = new QWidget(this);
    auto* row = new QHBoxLayout(exports);
    row->setContentsMargins(0, 0, 0, 0);
    const auto button = [&](const char* name, const QString& text,
                            const std::function<void()>& act) {
        auto* shown = new QPushButton(text, exports);
        shown->setObjectName(QString::fromLatin1(name));
        shown->setAutoDefault(false);
        connect(shown, &QPushButton::clicked, this, act);
        row->addWidget(shown);
        m_exports << shown;
    };
    button("copyChart", tr("&Copy Chart"), [this] { copyChart(); });
    button("savePng", tr("Save &PNG..."), [this] { chooseAndSave(Export::Png); });
    button("saveSvg", tr("Save SV&G..."), [this] { chooseAndSave(Export::Svg); });
    button("saveCsv", tr("Save CS&V..."), [this] { chooseAndSave(Export::Csv); });
    row->addStretch(1);
    return exports;
}

void ResponseWindow::follow(const RecalcInput& input, const RecalcResult& result) {
    if (!m_results && input.areaUnit == AREA_UNIT_CM2) {
        // A first bar as the area's unit suggests.
        const QSignalBlocker quiet(m_length), quietUnit(m_lengthUnit), quietChart(m_unit);
        m_length->setText(Shown(kDefaultCentimetres));
        m_lengthUnit->setCurrentIndex(1);
        m_unit->setCurrentIndex(1);
    }
    m_results = result;
    recompute();
}

std::optional<double> ResponseWindow::readBox(QLineEdit& box, bool (*valid)(double),
                                              const QString& problem,
                                              QStringList& problems) const {
    const auto value =
        ReadDecimalNumber(box.text().trimmed().toStdString(), SessionSeparator());
    if (value && valid(*value)) {
        Mark(box, {});
        return value;
    }
    Mark(box, problem);
    problems << problem;
    return std::nullopt;
}

std::optional<BarShape> ResponseWindow::readShape(QStringList& problems) const {
    const auto length =
        readBox(*m_length, LengthIsValid,
                tr("Length: type a number above 0 and at most 1000000."), problems);
    const auto loss = readBox(*m_lossFactor, LossFactorIsValid,
                              tr("Loss factor: type a number from 0 to 1."), problems);
    if (!length || !loss) {
        return std::nullopt;
    }
    return BarShape{
        *length,
        m_lengthUnit->currentIndex() == 1 ? LengthUnit::Centimetre : LengthUnit::Inch,
        *loss, m_ends->currentIndex() == 1 ? BarEnds::Fixed : BarEnds::Free};
}

std::optional<ResponseWindow::Range> ResponseWindow::readRange(
    QStringList& problems) const {
    const QString frequency = tr("a frequency above 0 and at most 1e9 Hz");
    const auto from =
        readBox(*m_from, FrequencyIsValid, tr("From: type %1.").arg(frequency), problems);
    const auto to =
        readBox(*m_to, FrequencyIsValid, tr("To: type %1.").arg(frequency), problems);
    if (!from || !to) {
        return std::nullopt;
    }
    if (!(*from < *to)) {
        const QString problem = tr("To: type a frequency above From.");
        Mark(*m_to, problem);
        problems << problem;
        return std::nullopt;
    }
    return Range{*from, *to};
}

void ResponseWindow::recompute() {
    QStringList problems;
    const auto shape = readShape(problems);
    const auto range = readRange(problems);
    m_problems->setText(problems.join(QLatin1Char('\n')));
    m_problems->setVisible(!problems.isEmpty());
    const auto bar =
        m_results && shape ? FiniteBarOf(*m_results, *shape) : std::optional<FiniteBar>();
    if (!m_results || !m_results->impedanceValid) {
        m_chart->setMessage(
            tr("The calculator shows no impedance: choose a material, or type a modulus "
               "and a density, and type an area there."));
    } else if (!bar || !range) {
        m_chart->setMessage(tr("Mend the marked entry to see the response."));
    } else {
        m_chart->setResponse(*bar, range->from, range->to,
                             m_unit->currentIndex() == 1 ? ImpedanceUnit::NSecPerM
                                                         : ImpedanceUnit::LbfSecPerIn);
        showResonances(*bar);
    }
    const bool shown = m_chart->hasResponse();
    if (!shown) {
        m_resonances->clear();
    }
    for (QPushButton* button : m_exports) {
        button->setEnabled(shown);
    }
}

void ResponseWindow::showResonances(const FiniteBar& bar) {
    QStringList lines;
    for (const Drive drive : {Drive::Centre, Drive::End}) {
        std::vector<double> resonances, antiresonances;
        for (int n = 1; n <= 5; ++n) {
            resonances.push_back(Resonance(bar, drive, n));
            antiresonances.push_back(Antiresonance(bar, drive, n));
        }
        if (drive == Drive::Centre) {
            lines << tr("Center, resonances: %1 Hz").arg(Frequencies(resonances))
                  << tr("Center, antiresonances: %1 Hz").arg(Frequencies(antiresonances));
        } else {
            lines << tr("End, resonances: %1 Hz").arg(Frequencies(resonances))
                  << tr("End, antiresonances: %1 Hz").arg(Frequencies(antiresonances));
        }
    }
    m_resonances->setText(lines.join(QLatin1Char('\n')));
}

QImage ResponseWindow::chartImage() const {
    const qreal ratio = devicePixelRatioF();
    QImage image(m_chart->size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    m_chart->paintChart(painter, QRectF(QPointF(0, 0), QSizeF(m_chart->size())));
    return image;
}

void ResponseWindow::copyChart() const {
    QApplication::clipboard()->setImage(chartImage());
}

QString ResponseWindow::save(Export format, const QString& path) const {
    // A save renames a new file over the old one: over a pipe, a device or a folder
    // (or a link to one) that would replace what is there, so only files are saved.
    const QFileInfo existing(path);
    if (existing.isDir()) {
        return tr("Could not save %1: %2").arg(path, tr("it is a folder"));
    }
    if (existing.exists() && !existing.isFile()) {
        return tr("Could not save %1: %2")
            .arg(path, tr("it is a device or a pipe, not a file"));
    }
    QSaveFile file(path);
    bool written = file.open(QIODevice::WriteOnly);
    if (written && format == Export::Png) {
        written = chartImage().save(&file, "PNG");
    } else if (written && format == Export::Svg) {
        SvgPicture svg(file, m_chart->size(), m_chart->logicalDpiX(), windowTitle());
        QPainter painter(&svg);
        m_chart->paintChart(painter, QRectF(QPointF(0, 0), QSizeF(m_chart->size())));
        written = painter.end();
    } else if (written) {
        QStringList problems;
        const auto shape = readShape(problems);
        const auto range = readRange(problems);
        written = m_results && shape && range &&
                  ForEachCsvChunk(FiniteBarOf(*m_results, *shape), range->from, range->to,
                                  m_points->value(), [&file](const std::string& chunk) {
                                      const auto size = static_cast<qint64>(chunk.size());
                                      return file.write(chunk.data(), size) == size;
                                  });
    }
    if (written && file.commit()) {
        return {};
    }
    const QString reason = file.errorString();
    file.cancelWriting();
    return tr("Could not save %1: %2").arg(path, reason);
}

void ResponseWindow::chooseAndSave(Export format) {
    const QString filter = format == Export::Png   ? tr("PNG images (*.png)")
                           : format == Export::Svg ? tr("SVG images (*.svg)")
                                                   : tr("CSV files (*.csv)");
    QFileDialog dialog(this, tr("Save"), QString(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without a suffix gets the filter's, as this desktop's dialogs do;
    // the dialog asks before it replaces the file so named.
    dialog.setDefaultSuffix(format == Export::Png   ? QStringLiteral("png")
                            : format == Export::Svg ? QStringLiteral("svg")
                                                    : QStringLiteral("csv"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return;
    }
    const QString problem = save(format, dialog.selectedFiles().constFirst());
    if (!problem.isEmpty()) {
        QMessageBox::warning(this, tr("Not saved"), problem);
    }
}
