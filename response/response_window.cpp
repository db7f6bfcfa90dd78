/*
 * Builds the window of inputs, chart, readout, peak table and export buttons, and brings it up to
 * date when a box or the calculator changes. follow and followEntries store what the other windows
 * hold, then call recompute, as edits of the member, range and point boxes do. recompute reads the
 * boxes, asks drawnMember what to draw, and either shows the response or puts a message in the
 * chart. m_shown remembers what was drawn last, so an unchanged member costs no new peak search.
 * Captions, suggested names and the CSV sweep read the boxes again when they are needed.
 */
#include "response/response_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QIODevice>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSpinBox>
#include <QVBoxLayout>
#include <functional>

#include "calc/units.h"
#include "response/curve_sampling.h"
#include "response/measurement_loader.h"
#include "response/peak_table.h"
#include "response/response_caption.h"
#include "response/response_chart.h"
#include "response/response_settings.h"
#include "widgets/focus_ring.h"
#include "widgets/log_axes.h"
#include "widgets/number_box.h"
#include "widgets/png_scale_box.h"
#include "widgets/steady_label.h"
#include "widgets/window_scroll.h"

namespace {

// A new window starts at 40 inch. follow replaces that with 100 cm when the first results come
// with an SI area and no settings were kept.
constexpr double kDefaultInches = 40;
constexpr double kDefaultCentimetres = 100;
constexpr int kDefaultCsvPoints = 400;

QString Frequencies(const std::vector<double>& frequencies) {
    QStringList shown;
    for (const double f : frequencies) {
        shown << QString::fromStdString(TickLabel(f));
    }
    return shown.join(QStringLiteral(", "));
}

}  // namespace

// The order matters. The widgets are made with their defaults, the kept settings are loaded over
// them, and only then are the other inputs connected to recompute, so that loading does not redraw
// once per box. The points box is already connected in buildInputs, so loading may call recompute:
// the chart, labels, peak table and export buttons it touches must all exist by then.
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
    m_memberNote = new QLabel(content);
    m_memberNote->setObjectName(QStringLiteral("memberNote"));
    m_memberNote->setWordWrap(true);
    layout->addWidget(m_memberNote);
    m_memberNote->hide();
    auto* marksNote = new SteadyLabel(content);
    marksNote->label().setObjectName(QStringLiteral("marksNote"));
    marksNote->label().setWordWrap(true);
    layout->addWidget(marksNote);
    marksNote->hide();
    connect(m_chart, &ResponseChart::marksNoteChanged, marksNote,
            [marksNote](const QString& text) {
                marksNote->setText(text);
                marksNote->setVisible(!text.isEmpty());
            });
    layout->addWidget(buildReadoutAt());
    auto* readout = new SteadyLabel(content);
    readout->label().setObjectName(QStringLiteral("readout"));
    readout->label().setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_resonances = new SteadyLabel(content);
    m_resonances->label().setObjectName(QStringLiteral("resonances"));
    m_resonances->label().setWordWrap(true);
    m_resonances->label().setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Room for their lines from the start, so that nothing moves as they change.
    const int line = fontMetrics().lineSpacing();
    readout->setMinimumHeight(3 * line);
    m_resonances->setMinimumHeight(4 * line);
    layout->addWidget(readout);
    layout->addWidget(m_resonances);
    m_peakTable = new PeakTable(content);
    m_peakTable->setObjectName(QStringLiteral("peaks"));
    m_peakTable->setMinimumHeight(8 * line);
    layout->addWidget(m_peakTable);
    layout->addWidget(buildExports());
    layout->addWidget(new MeasurementLoader(*m_chart, content));
    m_missedPeaks = new SteadyLabel(content);
    m_missedPeaks->label().setObjectName(QStringLiteral("missedPeaks"));
    m_missedPeaks->label().setWordWrap(true);
    layout->addWidget(m_missedPeaks);
    connect(m_chart, &ResponseChart::readoutChanged, readout, &SteadyLabel::setText);

    ScrollWindowContent(*this, content);
    const QSize wanted = content->sizeHint() + QSize(2, 2);
    // The window opens at its content's size but takes at most nine tenths of the screen each way.
    // With no owner to give a screen, the 640 by 480 stand-by allows at most 576 by 432.
    const QRect screen = owner && owner->screen() ? owner->screen()->availableGeometry()
                                                  : QRect(0, 0, 640, 480);
    resize(wanted.boundedTo(screen.size() * 0.9));
    new QShortcut(QKeySequence::Cancel, this, this, &QWidget::close);
    FocusRing::FollowFocusIn(*this);
    m_settingsKept = LoadResponseSettings(*this);
    // After the load, because the kept wave decides which of the two ends boxes is visible and how
    // the chart units are named.
    showWave();
    connect(m_wave, &QComboBox::currentIndexChanged, this, &ResponseWindow::showWave);
    // Quantity and scale change only how the chart draws the response it has, so they go straight
    // to the chart and bypass recompute. The peaks and resonances stay as they are.
    const auto showQuantity = [this] { m_chart->setQuantity(chartQuantity()); };
    showQuantity();
    for (QComboBox* box : {m_quantity, m_scale}) {
        connect(box, &QComboBox::currentIndexChanged, this, showQuantity);
    }
    for (NumberBox* box : {m_length, m_lossFactor, m_from, m_to}) {
        connect(box, &QLineEdit::textChanged, this, &ResponseWindow::recompute);
    }
    // The wave box is connected twice. Qt calls slots in the order of connection, so showWave has
    // switched the ends and unit names before recompute runs.
    for (QComboBox* box : {m_lengthUnit, m_ends, m_beamEnds, m_wave, m_unit}) {
        connect(box, &QComboBox::currentIndexChanged, this, &ResponseWindow::recompute);
    }
    // No results have arrived yet, so this first pass puts the calculator's message in the chart,
    // empties the peak table and disables the export buttons.
    recompute();
}

// Saving belongs in this body: the child controls still exist here, and are deleted only later, by
// QWidget's own destructor.
ResponseWindow::~ResponseWindow() {
    SaveResponseSettings(*this);
}

NumberBox* ResponseWindow::addNumberBox(const char* name) {
    auto* box = new NumberBox(this);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

// The order of the items in each combo box is part of the code's logic. wave, beamEnds and
// chartQuantity cast the index straight to an enum, and other readers test for index 1, as for cm,
// fixed, N sec/m and dB. Reordering or inserting an item without changing its reader silently
// picks another meaning.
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
    // The buddy receives the focus when the label's & letter is pressed with Alt, so a new label
    // needs a letter that no other control in the window uses.
    const auto label = [grid](const QString& text, QWidget* buddy, int row, int column) {
        auto* shown = new QLabel(text);
        shown->setBuddy(buddy);
        grid->addWidget(shown, row, column);
        return shown;
    };
    m_length = addNumberBox("length");
    m_lengthUnit = combo("lengthUnit", {QStringLiteral("inch"), QStringLiteral("cm")});
    m_lossFactor = addNumberBox("lossFactor");
    m_ends = combo("ends", {tr("free"), tr("fixed")});
    // In BeamEnds' order.
    m_beamEnds = combo("beamEnds", {tr("free"), tr("pinned"), tr("clamped")});
    // In MemberWave's order.
    m_wave = combo("wave", {tr("longitudinal"), tr("bending"), tr("torsion")});
    m_from = addNumberBox("from");
    m_to = addNumberBox("to");
    m_unit =
        combo("impedanceUnit", {QStringLiteral("lbf sec/in"), QStringLiteral("N sec/m")});
    m_length->setNumber(kDefaultInches);
    m_lossFactor->setNumber(kDefaultLossFactor);
    m_from->setNumber(10);
    m_to->setNumber(100000);
    label(tr("&Length:"), m_length, 0, 0);
    grid->addWidget(m_length, 0, 1);
    grid->addWidget(m_lengthUnit, 0, 2);
    label(tr("Loss &factor:"), m_lossFactor, 0, 3);
    grid->addWidget(m_lossFactor, 0, 4);
    m_endsLabel = label(tr("&Ends:"), m_ends, 0, 5);
    grid->addWidget(m_ends, 0, 6);
    // Both ends boxes share one grid cell. showWave keeps just one of them visible, so the row
    // does not shift when the wave changes.
    grid->addWidget(m_beamEnds, 0, 6);
    label(tr("Vi&bration:"), m_wave, 0, 7);
    grid->addWidget(m_wave, 0, 8);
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
    // Connected after setValue, since recompute here would use the problems label and the chart
    // before the constructor has made them.
    connect(m_points, &QSpinBox::valueChanged, this, &ResponseWindow::recompute);
    // In kQuantityNames' order.
    m_quantity = combo("quantity", {tr("impedance"), tr("mobility"), tr("accelerance")});
    m_scale = combo("scale", {tr("magnitude"), QStringLiteral("dB")});
    label(tr("&Quantity:"), m_quantity, 2, 5);
    grid->addWidget(m_quantity, 2, 6);
    label(tr("&Y scale:"), m_scale, 2, 7);
    grid->addWidget(m_scale, 2, 8);
    // Columns 0 to 8 hold the inputs. The empty ninth takes the spare width, so the boxes stay
    // together at the left.
    grid->setColumnStretch(9, 1);
    return inputs;
}

// A frequency typed moves the readout there; one outside the range is marked.
QWidget* ResponseWindow::buildReadoutAt() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* box = addNumberBox("readoutAt");
    auto* label = new QLabel(tr("Rea&dout at:"), row);
    label->setBuddy(box);
    layout->addWidget(label);
    layout->addWidget(box);
    layout->addWidget(new QLabel(QStringLiteral("Hz"), row));
    layout->addStretch(1);
    // The number is checked against the range the chart has drawn, not against the From and To
    // boxes, which may be half typed. With 10 to 100000 drawn, 500 moves the cursor, while 5 marks
    // the box and leaves the cursor where it was. An empty box is no problem and moves nothing.
    const auto moveReadout = [this, box] {
        const std::optional<double> at = box->number();
        const bool inRange = at && m_chart->hasResponse() && *at >= m_chart->from() &&
                             *at <= m_chart->to();
        box->setProblem(box->text().trimmed().isEmpty() || inRange
                            ? QString()
                            : tr("Readout at: type a frequency from From to To."));
        if (inRange) {
            m_chart->setCursorFrequency(*at);
        }
    };
    connect(box, &QLineEdit::textChanged, this, moveReadout);
    // Return applies the same number again. textChanged stays silent for unchanged text, though
    // the cursor or the drawn range may have changed since it was typed.
    connect(box, &QLineEdit::returnPressed, this, moveReadout);
    return row;
}

QWidget* ResponseWindow::buildExports() {
    auto* exports = new QWidget(this);
    auto* row = new QHBoxLayout(exports);
    row->setContentsMargins(0, 0, 0, 0);
    // The list m_exports lets recompute enable and disable these buttons together, so a button
    // made here follows the chart without further code.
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
    m_pngScale = new PngScaleBox(exports);
    auto* scaleLabel = new QLabel(tr("PNG &scale:"), exports);
    scaleLabel->setBuddy(m_pngScale);
    row->addWidget(scaleLabel);
    row->addWidget(m_pngScale);
    // Save CSV's: the peaks among its even points.
    m_withPeaks = new QCheckBox(tr("&with peaks"), exports);
    m_withPeaks->setObjectName(QStringLiteral("withPeaks"));
    row->addWidget(m_withPeaks);
    // The check box alters only the note and what Save CSV writes, so it needs no recompute.
    connect(m_withPeaks, &QCheckBox::toggled, this, &ResponseWindow::showMissedPeaks);
    row->addStretch(1);
    return exports;
}

void ResponseWindow::follow(const RecalcInput& input, const RecalcResult& result) {
    // An empty m_results marks the first call, so this runs at most once and never overrides a
    // length the user typed after it.
    if (!m_results && !m_settingsKept && input.areaUnit == UnitSystem::Si) {
        // A first bar as the area's unit suggests.
        const QSignalBlocker quiet(m_length), quietUnit(m_lengthUnit), quietChart(m_unit);
        m_length->setNumber(kDefaultCentimetres);
        m_lengthUnit->setCurrentIndex(1);
        m_unit->setCurrentIndex(1);
    }
    m_input = input;
    m_results = result;
    recompute();
}

// The waves window may share entries that the drawn wave does not use. For a longitudinal bar
// recompute then finds the same Shown as before and redraws nothing.
void ResponseWindow::followEntries(const MemberEntries& entries) {
    m_entries = entries;
    recompute();
}

// A good value clears the box's mark. Anything else, whether no number or one that `valid`
// refuses, marks the box and adds the same text to `problems`, so the mark and the list under the
// inputs agree. `valid` is called only when there is a number.
std::optional<double> ResponseWindow::readBox(NumberBox& box, bool (*valid)(double),
                                              const QString& problem,
                                              QStringList& problems) const {
    const auto value = box.number();
    if (value && valid(*value)) {
        box.setProblem({});
        return value;
    }
    box.setProblem(problem);
    problems << problem;
    return std::nullopt;
}

// Both boxes are read before either result is tested, so that two wrong entries are marked and
// listed together rather than one after the other.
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
    // This comes after both readBox calls because the one for To has just cleared its mark. Equal
    // ends are refused too: 10 to 10 marks To, since a log axis needs a width.
    if (!(*from < *to)) {
        const QString problem = tr("To: type a frequency above From.");
        m_to->setProblem(problem);
        problems << problem;
        return std::nullopt;
    }
    return Range{*from, *to};
}

MemberWave ResponseWindow::wave() const {
    return static_cast<MemberWave>(m_wave->currentIndex());
}

BeamEnds ResponseWindow::beamEnds() const {
    return static_cast<BeamEnds>(m_beamEnds->currentIndex());
}

// A beam's ends are three, a bar's and a shaft's two: the wave's list in one place. A
// shaft's chart unit is a moment's.
void ResponseWindow::showWave() {
    const bool moment = wave() == MemberWave::Torsion;
    // Only the names change. The chosen index stays, so index 1 still means the metric unit to
    // showResponse whichever wave is chosen.
    m_unit->setItemText(
        0, moment ? QStringLiteral("lbf in sec") : QStringLiteral("lbf sec/in"));
    m_unit->setItemText(1,
                        moment ? QStringLiteral("N m sec") : QStringLiteral("N sec/m"));
    const bool beam = wave() == MemberWave::Bending;
    QComboBox* shown = beam ? m_beamEnds : m_ends;
    QComboBox* hidden = beam ? m_ends : m_beamEnds;
    // Asked before hiding, because Qt takes the focus away from a widget that is hidden. The box
    // that takes its place then receives it, and a keyboard user stays in the same spot.
    const bool focused = hidden->hasFocus();
    hidden->hide();
    shown->show();
    m_endsLabel->setBuddy(shown);
    if (focused) {
        shown->setFocus();
    }
}

// A message from drawnMember comes before a wrong box, as mending the box would not yet give a
// chart. Otherwise a missing member or range asks for the marked entry, and only with both present
// is the response drawn.
void ResponseWindow::recompute() {
    QStringList problems;
    const auto shape = readShape(problems);
    const auto range = readRange(problems);
    m_problems->setText(problems.join(QLatin1Char('\n')));
    m_problems->setVisible(!problems.isEmpty());
    const ResponseMember drawn = drawnMember(shape);
    if (!drawn.message.isEmpty()) {
        m_shown.reset();
        m_chart->setMessage(drawn.message);
    } else if (!drawn.chart || !range) {
        // m_shown must be forgotten whenever a message replaces the chart. If Length is cleared
        // and 40 typed again, the new Shown equals the old one, and showResponse would return
        // early with the message still standing.
        m_shown.reset();
        m_chart->setMessage(tr("Mend the marked entry to see the response."));
    } else {
        showResponse(drawn, *range);
    }
    const bool shown = m_chart->hasResponse();
    m_memberNote->setText(shown ? drawn.note : QString());
    m_memberNote->setVisible(!m_memberNote->text().isEmpty());
    if (!shown) {
        // The table is emptied and m_missed reset before showMissedPeaks, which reads both to
        // compose its text.
        m_resonances->setText({});
        m_peakTable->setPeaks({}, false);
        m_missed.reset();
        showMissedPeaks();
    }
    for (QPushButton* button : m_exports) {
        button->setEnabled(shown);
    }
}

// Only where the member or what is drawn of it changed: a keystroke in the calculator
// leaves a beam of the waves window's section as it was.
void ResponseWindow::showResponse(const ResponseMember& drawn, const Range& range) {
    // recompute has checked that drawn.chart holds a member. The point count is included because
    // the number of missed peaks depends on it: going from 400 to 800 points must count them
    // again.
    Shown shown{*drawn.chart, range,
                m_unit->currentIndex() == 1 ? ImpedanceUnit::NSecPerM
                                            : ImpedanceUnit::LbfSecPerIn,
                drawn.limits, m_points->value()};
    if (shown == m_shown) {
        return;
    }
    // Must come before setResponse, which is given a pointer to the peaks this call fills:
    // m_unitPeaks for a beam, the table's own list for the rest.
    showPeaks(drawn, range);
    // The table's peaks, the lowest of many more than the chart needs; a beam's as its
    // unit beam's, which the chart scales.
    static_assert(kMostListedPeaks > 4 * std::size_t{kCurveColumns});
    const bool beam = std::holds_alternative<FiniteBeam>(shown.member.model);
    m_chart->setResponse(shown.member, range.from, range.to, shown.unit,
                         beam ? &m_unitPeaks : &m_peakTable->peaks());
    m_chart->setLimits(drawn.limits);
    showResonances(shown.member);
    m_shown = std::move(shown);
}

// The result takes one of three forms: a message when the calculator or the waves window lacks
// something, a chart member when all is there, or neither when the length or loss factor is wrong.
// recompute tells them apart in that order.
ResponseMember ResponseWindow::drawnMember(const std::optional<BarShape>& shape) const {
    ResponseMember drawn;
    if (wave() == MemberWave::Longitudinal) {
        if (!m_results || !m_results->impedanceValid) {
            drawn.message = tr(
                "The calculator shows no impedance: choose a material, or type a modulus "
                "and a density, and type an area there.");
        } else if (const auto bar = shape ? FiniteBarOf(*m_results, *shape)
                                          : std::optional<FiniteBar>()) {
            drawn.chart = *bar;
            // modelLimits reads m_results without a test, so it may be called only after a check
            // like the one above.
            drawn.limits = modelLimits(bar);
        }
        return drawn;
    }
    // Beams and shafts need only a valid speed from the calculator, not an impedance, because
    // their section comes from the waves window's entries rather than from the calculator's area.
    if (!m_results || !m_results->speedValid) {
        drawn.message =
            tr("The calculator shows no speed: choose a material, or type a "
               "modulus and a density there.");
    } else if (shape) {
        drawn =
            ResponseMemberOf(wave(), m_input, *m_results, m_entries, *shape, beamEnds());
        if (drawn.wave) {
            drawn.chart = ChartMemberOf(*drawn.wave);
        }
    }
    return drawn;
}

// Lists the first five roots of each kind for each drive point, whether or not they lie between
// From and To. That makes four lines, which is the height the constructor reserves for this label.
void ResponseWindow::showResonances(const ChartMember& member) {
    QStringList lines;
    for (const Drive drive : {Drive::Center, Drive::Edge}) {
        std::vector<double> resonances, antiresonances;
        for (int n = 1; n <= 5; ++n) {
            resonances.push_back(MemberRootHz(member, drive, PeakKind::Resonance, n));
            antiresonances.push_back(
                MemberRootHz(member, drive, PeakKind::Antiresonance, n));
        }
        if (drive == Drive::Center) {
            lines << tr("Center, resonances: %1 Hz").arg(Frequencies(resonances))
                  << tr("Center, antiresonances: %1 Hz").arg(Frequencies(antiresonances));
        } else {
            lines << tr("End, resonances: %1 Hz").arg(Frequencies(resonances))
                  << tr("End, antiresonances: %1 Hz").arg(Frequencies(antiresonances));
        }
    }
    m_resonances->setText(lines.join(QLatin1Char('\n')));
}

ChartQuantity ResponseWindow::chartQuantity() const {
    return {static_cast<Quantity>(m_quantity->currentIndex()),
            m_scale->currentIndex() == 1};
}

// The returned function holds `this`, so it must be run while the window exists. The same goes for
// the functions from writer.
ChartExport::Paint ResponseWindow::chartPainting() const {
    return [this](QPainter& painter, const QRectF& area) {
        m_chart->paintChart(painter, area);
    };
}

void ResponseWindow::copyChart() const {
    ChartExport::copyImage(*m_chart, chartPainting());
}

// Nothing is read from the controls here. The caption, PNG scale and sweep are taken when the
// returned function runs, so they reflect the boxes at the moment of writing.
ChartExport::Write ResponseWindow::writer(Export format) const {
    if (format == Export::Png) {
        return [this](QIODevice& out) {
            return ChartExport::writePng(out, *m_chart, chartPainting(), caption(),
                                         m_pngScale->scale());
        };
    }
    if (format == Export::Svg) {
        return [this](QIODevice& out) {
            return ChartExport::writeSvg(out, *m_chart, chartPainting(), windowTitle(),
                                         caption());
        };
    }
    return [this](QIODevice& out) { return writeSweep(out); };
}

CaptionWave ResponseWindow::captionWave() const {
    return {wave(), beamEnds(), m_entries.inches};
}

QStringList ResponseWindow::caption() const {
    // This list is dropped, because recompute already shows the same problems under the inputs.
    // Without results or a readable shape the caption is empty.
    QStringList problems;
    const auto shape = readShape(problems);
    return m_results && shape
               ? ResponseCaption(m_input, *m_results, *shape, captionWave())
               : QStringList();
}

QString ResponseWindow::suggestedName(Export format) const {
    QStringList problems;
    const auto shape = readShape(problems);
    // The name needs the shape but no results. With a wrong length or loss factor it is empty.
    return shape ? SuggestedResponseName(m_input, *shape, format, captionWave())
                 : QString();
}

QString ResponseWindow::save(Export format, const QString& path) const {
    return ChartExport::save(path, writer(format));
}

void ResponseWindow::chooseAndSave(Export format) {
    ChartExport::chooseAndSave(this, format, writer(format), suggestedName(format));
}
