/*
 * Shows the waves of the calculator's material in a window that follows the calculator and its own
 * boxes. Any change ends in recompute(), which reads the section, the material, the frequency and
 * the thickness, marks the boxes it cannot use, and fills the table from the rows WaveRows builds.
 * follow() brings the calculator's state in; shareEntries() and putAreaIntoCalculator() send the
 * window's entries and area back. While the window is hidden the table is only flagged as stale,
 * and showEvent() catches up.
 */
#include "waves/waves_window.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStackedWidget>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "calc/bar_limits.h"
#include "calc/finite_bar.h"
#include "calc/materials.h"
#include "calc/member_entries.h"
#include "calc/number_text.h"
#include "calc/units.h"
#include "companion/companion.h"
#include "waves/waves_settings.h"
#include "widgets/focus_ring.h"
#include "widgets/window_scroll.h"

namespace {

// The position of "cm" in the list buildSection() fills, where "inch" comes first.
constexpr int kCentimetres = 1;  // in the length unit's list
constexpr double kDefaultFrequency = 1000;
// The calculator's area box takes areas below this, in its unit.
constexpr double kAreaHigh = 1000000;

// A comma reads as a decimal separator where the language writes one, as in the
// calculator's value boxes.
DecimalSeparator SessionSeparator() {
    // With a decimal comma in the default locale both 0,5 and 0.5 read as a half; elsewhere only
    // the point separates decimals.
    return QLocale().decimalPoint() == QStringLiteral(",")
               ? DecimalSeparator::PointOrComma
               : DecimalSeparator::Point;
}

bool Positive(double value) {
    // Infinity passes the first test, so it needs the second; a NaN fails the first already.
    return value > 0 && std::isfinite(value);
}

bool ShearCoefficientIsValid(double value) {
    // Exactly 1 is taken, 0 is not.
    return value > 0 && value <= 1;
}

// The warning a box carries while its text cannot be used.
void Mark(QLineEdit& box, const QString& problem) {
    // The box must come from addNumberBox(), which adds the warning as its first action; the lines
    // below use it at once.
    QAction* warning = box.actions().value(0);
    warning->setVisible(!problem.isEmpty());
    warning->setToolTip(problem);
    box.setProperty("problem", problem);
    // An empty problem clears all four traces at once; a screen reader gets the same text as the
    // tooltip.
    box.setAccessibleDescription(problem);
}

// "inch", "cm^2", "inch^4": a length unit to a power, as the calculator writes units.
QString UnitPower(int lengthUnit, int power) {
    const QString unit =
        lengthUnit == kCentimetres ? QStringLiteral("cm") : QStringLiteral("inch");
    return power == 1 ? unit : unit + QStringLiteral("^%1").arg(power);
}

QString CalculatorAreaUnit(UnitSystem areaUnit) {
    return QLatin1String(kAreaUnits[ListIndex(areaUnit)]);
}

double SquareInches(double area, UnitSystem areaUnit) {
    // Brings areas in either unit to one, so that they can be compared: 6.4516 cm^2 gives 1.
    return areaUnit == UnitSystem::Si ? area * SquareInchesPerSquareCentimetre() : area;
}

// The calculator's area unit for a section in the window's length unit.
UnitSystem AreaUnitOfLength(int lengthUnit) {
    return lengthUnit == kCentimetres ? UnitSystem::Si : UnitSystem::UsCustomary;
}

// Typed properties in inches, each scaled by the unit to its power as the shell
// scales them, so that the window's member is the shell's to the last digit.
TypedSectionInputs InInches(TypedSectionInputs typed, double inchesPerUnit) {
    // For cm the factor is about 0.3937, its square 0.155 and its fourth power 0.024, so a second
    // moment of 100 cm^4 becomes about 2.4 inch^4.
    const double square = std::pow(inchesPerUnit, 2), fourth = std::pow(inchesPerUnit, 4);
    typed.area *= square;
    typed.secondMoment *= fourth;
    // The pointers let the loop scale the members of `typed` in place; one that was not typed
    // stays empty rather than becoming 0.
    for (std::optional<double>* moment : {&typed.torsionConstant, &typed.polarMoment}) {
        if (*moment) {
            **moment *= fourth;
        }
    }
    if (typed.height) {
        *typed.height *= inchesPerUnit;
    }
    // The shear coefficient has no unit and leaves as it was typed.
    return typed;
}

// Nothing for Other or no selection.
const Material* LibraryMaterialOf(std::optional<MaterialId> id) {
    return id ? LibraryMaterial(*id) : nullptr;
}

void MarkEntry(QLineEdit& box, bool wrong, const QString& problem,
               QStringList& problems) {
    // Runs in either case, so that a box mended since the last reading loses its warning.
    Mark(box, wrong ? problem : QString());
    if (wrong) {
        problems << problem;
    }
}

// A number typed as a member's entry: none where the box is empty or shows the
// library's number; `unusable` where its text is no number `valid` takes.
std::optional<double> TypedEntry(const QLineEdit& box, bool (*valid)(double),
                                 bool& unusable) {
    // Cleared first, so that the early return below reports an empty or read-only box as not typed
    // rather than as wrong.
    unusable = false;
    const QString text = box.text().trimmed();
    if (box.isReadOnly() || text.isEmpty()) {
        return std::nullopt;
    }
    const auto value = ReadDecimalNumber(text.toStdString(), SessionSeparator());
    // Text that is no number and a number out of range end alike: for Poisson's ratio both "abc"
    // and 0.7 give nothing and set the flag.
    unusable = !(value && valid(*value));
    return unusable ? std::nullopt : value;
}

// A box's name, for the problems: its label without the mnemonic and the colon.
QString NameOf(const QString& label) {
    QString name = label;
    // "Outer &diameter:" becomes "Outer diameter".
    name.remove(QLatin1Char('&'));
    if (name.endsWith(QLatin1Char(':'))) {
        name.chop(1);
    }
    return name;
}

}  // namespace

// The order matters: the widgets are built and given their first texts, then connected, then
// filled with the kept settings. m_sharing is set only after that, so the calculator receives the
// entries once, as loaded, and not the states on the way.
WavesWindow::WavesWindow(QWidget* owner, Calculator& calculator)
    : QWidget(owner, Qt::Window), m_calculator(calculator) {
    setWindowTitle(tr("Waves"));
    setObjectName(QStringLiteral("wavesWindow"));
    auto* content = new QWidget;
    m_content = content;
    auto* layout = new QVBoxLayout(content);
    layout->addWidget(buildSection());
    layout->addWidget(buildMaterial());
    m_problems = new QLabel(content);
    m_problems->setObjectName(QStringLiteral("problems"));
    m_problems->setWordWrap(true);
    layout->addWidget(m_problems);
    layout->addWidget(buildTable());
    layout->addStretch(1);

    ScrollWindowContent(*this, content);
    FocusRing::FollowFocusIn(*this);
    new QShortcut(QKeySequence::Cancel, this, this, &QWidget::close);
    // Finds the boxes through the widget tree, so this has to come after the section and the
    // material are built; a box added later would not trigger a recomputation.
    for (QLineEdit* box : findChildren<QLineEdit*>()) {
        connect(box, &QLineEdit::textChanged, this, &WavesWindow::recompute);
    }
    // Qt calls slots in the order they were connected: the page changes first, then recompute()
    // fills in the texts, and the growing below measures the result.
    connect(m_sectionKind, &QComboBox::currentIndexChanged, this,
            &WavesWindow::showSectionPage);
    for (QComboBox* box : {m_sectionKind, m_lengthUnit}) {
        connect(box, &QComboBox::currentIndexChanged, this, &WavesWindow::recompute);
    }
    // Another section brings other entries and texts: the window grows to show them,
    // once they are filled in.
    connect(m_sectionKind, &QComboBox::currentIndexChanged, this, [this] {
        // Before the first showing there is nothing to grow; showEvent() fits the window then.
        if (m_fitted) {
            growToContent();
        }
    });
    connect(m_putArea, &QPushButton::clicked, this, &WavesWindow::putAreaIntoCalculator);
    // The lists were filled before their signals were connected, so the first page, material and
    // table are set by hand.
    showSectionPage(CalculatorsArea);
    showMaterial();
    recompute();
    LoadWavesSettings(*this);
    m_sharing = true;
    shareEntries(readEntries());
}

// Wide enough for the table as first shown, with the calculator's numbers in it (at
// construction it has none yet), within the screen; scrolling beyond it.
void WavesWindow::showEvent(QShowEvent* event) {
    // Comes before the fitting, so that the window is measured with the current numbers and not
    // with those from before it was hidden.
    if (m_tableStale) {
        recompute();
    }
    // Fits the window on its first showing only; when it is opened again it keeps the size it had.
    if (!m_fitted) {
        m_fitted = true;
        growToContent();
    }
    QWidget::showEvent(event);
}

// Never smaller than it is: a size the user gave it stays where it is large enough.
void WavesWindow::growToContent() {
    // Texts shown or hidden just now have asked their layouts to measure again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // Makes the layout take up the new texts now; otherwise the size hint below could still be
    // that of the old ones.
    m_content->layout()->activate();
    QSize wanted = m_content->sizeHint();
    // Wrapped texts are as tall as the width they get.
    if (m_content->layout()->hasHeightForWidth()) {
        wanted.setHeight(std::max(wanted.height(),
                                  m_content->layout()->heightForWidth(wanted.width())));
    }
    const QWidget* owner = parentWidget();
    const QRect screen = owner && owner->screen() ? owner->screen()->availableGeometry()
                                                  : QRect(0, 0, 640, 480);
    // Nine tenths of the usable screen each way: 1000 by 800 leaves room for 900 by 720.
    const QSize room = screen.size() * 0.9;
    // Where one way does not fit, the scroll bar along it takes room the other way.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // Content of 1000 by 500 in a room of 900 by 720 is too wide, so the height gains the
    // horizontal bar's thickness while the width gains only the 2 pixels. Both comparisons are
    // made before the sum changes `wanted`.
    wanted += QSize(wanted.height() > room.height() ? bar + 2 : 2,
                    wanted.width() > room.width() ? bar + 2 : 2);
    // The limit to the screen comes before the comparison with the present size, so a window
    // already larger than `room` is not shrunk.
    resize(wanted.boundedTo(room).expandedTo(size()));
}

WavesWindow::~WavesWindow() {
    // The boxes still exist here: QWidget's own destructor, which deletes the children, runs after
    // this body.
    SaveWavesSettings(*this);
}

// The name becomes the object name, by which the settings find the box. The warning is added
// hidden and must stay the box's first action, since Mark() takes it by that position.
QLineEdit* WavesWindow::addNumberBox(const char* name) {
    auto* box = new QLineEdit(this);
    box->setObjectName(QString::fromLatin1(name));
    box->addAction(style()->standardIcon(QStyle::SP_MessageBoxWarning),
                   QLineEdit::TrailingPosition)
        ->setVisible(false);
    return box;
}

QWidget* WavesWindow::buildSection() {
    auto* section = new QWidget(this);
    auto* grid = new QGridLayout(section);
    grid->setContentsMargins(0, 0, 0, 0);
    m_sectionKind = new QComboBox(section);
    m_sectionKind->setObjectName(QStringLiteral("sectionKind"));
    // These items, the pages added below and the section kinds share one order, because the list's
    // index picks both the page and the case in readSection().
    m_sectionKind->addItems({tr("as the calculator's area"), tr("round"), tr("tube"),
                             tr("rectangle"), tr("typed")});
    m_lengthUnit = new QComboBox(section);
    m_lengthUnit->setObjectName(QStringLiteral("lengthUnit"));
    m_lengthUnit->addItems({QStringLiteral("inch"), QStringLiteral("cm")});
    // The buddy lets the label's mnemonic move the focus to its widget; the grid gives the label
    // its parent.
    const auto label = [grid](const QString& text, QWidget* buddy, int column) {
        auto* shown = new QLabel(text);
        shown->setBuddy(buddy);
        grid->addWidget(shown, 0, column);
    };
    label(tr("&Section:"), m_sectionKind, 0);
    grid->addWidget(m_sectionKind, 0, 1);
    label(tr("Length &unit:"), m_lengthUnit, 2);
    grid->addWidget(m_lengthUnit, 0, 3);
    grid->setColumnStretch(4, 1);

    m_diameter = addNumberBox("diameter");
    m_outerDiameter = addNumberBox("outerDiameter");
    m_wall = addNumberBox("wall");
    m_width = addNumberBox("width");
    m_height = addNumberBox("height");
    m_typedArea = addNumberBox("typedArea");
    m_typedSecondMoment = addNumberBox("typedSecondMoment");
    m_typedTorsionConstant = addNumberBox("typedTorsionConstant");
    m_typedPolarMoment = addNumberBox("typedPolarMoment");
    m_typedHeight = addNumberBox("typedHeight");
    m_typedShearCoefficient = addNumberBox("typedShearCoefficient");
    // The simple shapes start with usable numbers, so choosing one fills the table at once. The
    // typed section's boxes stay empty and ask for an area and a second moment when that kind is
    // chosen.
    for (QLineEdit* box : {m_diameter, m_outerDiameter, m_width}) {
        box->setText(QStringLiteral("1"));
    }
    // Has to stay below half the outer diameter set above, here 0.5, for the tube to be usable.
    m_wall->setText(QStringLiteral("0.1"));
    m_height->setText(QStringLiteral("0.5"));

    m_sectionPages = new QStackedWidget(section);
    auto* onlyArea = new QLabel(
        tr("Only the calculator's area is known: the longitudinal wave alone can be "
           "computed. Choose a section for the others."));
    onlyArea->setWordWrap(true);
    m_sectionPages->addWidget(onlyArea);
    m_sectionPages->addWidget(buildSectionPage({{tr("&Diameter:"), m_diameter}}, {1}));
    m_sectionPages->addWidget(buildSectionPage(
        {{tr("Outer &diameter:"), m_outerDiameter}, {tr("&Wall:"), m_wall}}, {1, 1}));
    m_sectionPages->addWidget(
        buildSectionPage({{tr("&Width (along the neutral axis):"), m_width},
                          {tr("&Height (in the plane of bending):"), m_height}},
                         {1, 1}));
    // The powers at the end match the boxes one by one: an area in the unit squared, three moments
    // in its fourth power, a height in the unit itself, and a coefficient with none.
    m_sectionPages->addWidget(buildSectionPage(
        {{tr("&Area:"), m_typedArea},
         {tr("Second &moment I:"), m_typedSecondMoment},
         {tr("&Torsion constant J_T (if known):"), m_typedTorsionConstant},
         {tr("&Polar moment I_p (if known):"), m_typedPolarMoment},
         {tr("&Height (if known):"), m_typedHeight},
         {tr("Shear &coefficient (if known):"), m_typedShearCoefficient}},
        {2, 4, 4, 4, 1, 0}));
    grid->addWidget(m_sectionPages, 1, 0, 1, 5);

    m_sectionShown = new QLabel(section);
    m_sectionShown->setObjectName(QStringLiteral("sectionShown"));
    m_sectionShown->setTextInteractionFlags(Qt::TextSelectableByMouse);
    grid->addWidget(m_sectionShown, 2, 0, 1, 5);
    m_areaDiffers = new QLabel(section);
    m_areaDiffers->setObjectName(QStringLiteral("areaDiffers"));
    m_areaDiffers->setWordWrap(true);
    // As wide as the lists above it, not as the table: it reads whole on a small
    // screen.
    grid->addWidget(m_areaDiffers, 3, 0, 1, 4);
    m_putArea = new QPushButton(tr("Put This Area &into the Calculator"), section);
    m_putArea->setObjectName(QStringLiteral("putArea"));
    m_putArea->setAutoDefault(false);
    // Below its reason, so that neither pushes the window wider than its table.
    grid->addWidget(m_putArea, 4, 0, 1, 5, Qt::AlignLeft);
    return section;
}

// The stack as tall as the page shown, not as its tallest page.
void WavesWindow::showSectionPage(int kind) {
    // The stack leaves a page with an ignored height out of its size hint, so each page but the
    // shown one is set to that on every change, and the shown one is set back.
    for (int page = 0; page < m_sectionPages->count(); ++page) {
        const auto vertical =
            page == kind ? QSizePolicy::Preferred : QSizePolicy::Ignored;
        m_sectionPages->widget(page)->setSizePolicy(QSizePolicy::Preferred, vertical);
    }
    m_sectionPages->setCurrentIndex(kind);
    m_sectionPages->adjustSize();
}

// Each box with its label and the length unit's power its number is in (0: none).
QWidget* WavesWindow::buildSectionPage(const QList<QPair<QString, QLineEdit*>>& boxes,
                                       const QList<int>& powers) {
    auto* page = new QWidget(this);
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(0, 0, 0, 0);
    // `powers` needs one number for each box, as both lists are read with the same index.
    for (int row = 0; row < boxes.size(); ++row) {
        auto* label = new QLabel(boxes[row].first, page);
        label->setBuddy(boxes[row].second);
        // The name serves the problem texts too: readSection() and readTypedSection() put it
        // before "type a number above 0".
        boxes[row].second->setAccessibleName(NameOf(boxes[row].first));
        grid->addWidget(label, row, 0);
        grid->addWidget(boxes[row].second, row, 1);
        if (powers[row] > 0) {
            auto* unit = new QLabel(page);
            // The label stays empty here; showSection() writes the unit into it at each
            // recomputation, so that a change of the length unit reaches it.
            m_unitLabels << qMakePair(unit, powers[row]);
            grid->addWidget(unit, row, 2);
        }
    }
    grid->setColumnStretch(3, 1);
    return page;
}

QWidget* WavesWindow::buildMaterial() {
    auto* material = new QWidget(this);
    auto* grid = new QGridLayout(material);
    grid->setContentsMargins(0, 0, 0, 0);
    m_poisson = addNumberBox("poisson");
    m_shearModulus = addNumberBox("shearModulus");
    m_frequency = addNumberBox("frequency");
    m_frequency->setText(ShortestText(kDefaultFrequency).c_str());
    m_thickness = addNumberBox("thickness");
    // A number in whatever length unit is chosen: switching from inch to cm keeps the text, and
    // the plate becomes 0.25 cm thick.
    m_thickness->setText(QStringLiteral("0.25"));
    auto* thicknessUnit = new QLabel(material);
    // Listed with the section's labels, since the thickness follows the same length unit.
    m_unitLabels << qMakePair(thicknessUnit, 1);
    m_shearModulusUnit = new QLabel(material);
    m_shearModulusNote = new QLabel(material);
    m_shearModulusNote->setObjectName(QStringLiteral("shearModulusNote"));
    m_shearModulusNote->setWordWrap(true);
    const auto row = [grid](const QString& text, QLineEdit* box, QWidget* unit, int at) {
        auto* label = new QLabel(text);
        label->setBuddy(box);
        box->setAccessibleName(NameOf(text));
        grid->addWidget(label, at, 0);
        grid->addWidget(box, at, 1);
        grid->addWidget(unit, at, 2);
    };
    // Poisson's ratio has no unit, but the row still needs a widget for that column.
    row(tr("P&oisson's ratio:"), m_poisson, new QLabel(material), 0);
    row(tr("Shea&r modulus:"), m_shearModulus, m_shearModulusUnit, 1);
    // Takes grid row 2 for itself, which is why the frequency goes on at 3.
    grid->addWidget(m_shearModulusNote, 2, 0, 1, 4);
    row(tr("&Frequency:"), m_frequency, new QLabel(QStringLiteral("Hz"), material), 3);
    row(tr("Pla&te thickness:"), m_thickness, thicknessUnit, 4);
    grid->setColumnStretch(3, 1);
    return material;
}

QWidget* WavesWindow::buildTable() {
    auto* table = new QWidget(this);
    table->setObjectName(QStringLiteral("waveTable"));
    m_table = new QGridLayout(table);
    m_table->setContentsMargins(0, 0, 0, 0);
    m_table->setHorizontalSpacing(2 * fontMetrics().averageCharWidth());
    // The numbers packed to the left, the reasons taking what is left.
    m_table->setColumnStretch(WaveColumnCount, 1);
    const auto titles = WaveRows::titles();
    m_table->addWidget(new QLabel(tr("Wave"), table), 0, 0, Qt::AlignTop);
    // Column 0 is the wave's name, so each WaveColumn stands one further right: Speed, 0, in
    // column 1 and Missing, 7, in column 8, the one that stretches.
    for (int column = 0; column < WaveColumnCount; ++column) {
        auto* title = new QLabel(titles[column], table);
        // Plain text keeps the line breaks in the titles and has nothing read as markup.
        title->setTextFormat(Qt::PlainText);
        m_table->addWidget(title, 0, column + 1, Qt::AlignTop);
    }
    return table;
}

// Hidden, it builds no table on a keystroke; the entries another material brings
// (a laminate's empty shear modulus, Other's open boxes) are shared at once.
void WavesWindow::follow(const RecalcInput& input, const RecalcResult& result) {
    // Both are stored before showMaterial(), which reads the material and the modulus from them.
    m_input = input;
    m_result = result;
    showMaterial();
    if (isVisible()) {
        recompute();
        return;
    }
    // showEvent() recomputes when it finds this set; until then only the shared entries are kept
    // current.
    m_tableStale = true;
    shareEntries(readEntries());
}

// Poisson's ratio and the shear modulus as the calculator's material has them: the
// library's shown, typed for Other, and a laminate's shear modulus asked for.
void WavesWindow::showMaterial() {
    const Material* known = LibraryMaterialOf(m_input.material);
    const bool isotropic = known && !known->laminate;
    // The boxes are filled without their textChanged signals, which would start a recomputation
    // with only half of the material shown. Whoever calls this has to recompute or share
    // afterwards.
    const QSignalBlocker quiet(m_poisson), quietShear(m_shearModulus);
    const bool pascals = m_input.modulusUnit != UnitSystem::UsCustomary;
    m_shearModulusUnit->setText(QLatin1String(kModulusUnits[pascals ? 1 : 0]));
    // For Other the box is left as it stands: the last library number becomes an ordinary entry
    // the user can change.
    if (known) {
        m_poisson->setText(ShortestText(known->poisson).c_str());
    }
    if (isotropic) {
        // Shown in the calculator's modulus unit and to four digits, for the eye only: the rows
        // take G from readMaterial(). With E = 10000000 psi and ν = 0.33 it is about 3759000 psi.
        const double modulus =
            pascals ? m_result.read.modulusPa : m_result.read.modulusPsi;
        m_shearModulus->setText(
            FourDigits(IsotropicShearModulus(modulus, known->poisson)));
    } else if (m_shearModulus->isReadOnly()) {
        m_shearModulus->clear();  // a metal's number is no laminate's
    }
    // Set after the test above, which relies on isReadOnly() still telling whether the previous
    // material was a metal. A number typed for a laminate or for Other is therefore not cleared.
    m_poisson->setReadOnly(known != nullptr);
    m_shearModulus->setReadOnly(isotropic);
    const QString name =
        known ? QCoreApplication::translate("Materials", known->name) : QString();
    m_shearModulusNote->setText(
        isotropic ? tr("%1 is isotropic: G = E / (2 (1 + ν)).").arg(name)
        : known   ? tr("%1 is a laminate: its shear modulus is not E / (2 (1 + ν)). "
                         "Type it: the bending limit needs it.")
                      .arg(name)
                : tr("Left empty, G = E / (2 (1 + ν)), as for an isotropic material."));
}

std::optional<double> WavesWindow::readBox(QLineEdit& box, bool (*valid)(double),
                                           const QString& problem,
                                           QStringList& problems) const {
    // Marks or unmarks the box in the same step as reading it, so each reading leaves the warning
    // up to date. An unusable text, an empty one included, gives nothing and adds `problem` to the
    // list.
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

// An empty box is a number not known; false where its text cannot be used.
bool WavesWindow::readOptionalBox(QLineEdit& box, bool (*valid)(double),
                                  const QString& problem, QStringList& problems,
                                  std::optional<double>& value) const {
    // Tells three cases apart: an empty box returns true without a value, a usable number true
    // with it, and other text false, with the box marked by readBox().
    value.reset();
    if (box.text().trimmed().isEmpty()) {
        Mark(box, {});
        return true;
    }
    value = readBox(box, valid, problem, problems);
    return value.has_value();
}

WavesWindow::SectionRead WavesWindow::readSection(QStringList& problems) const {
    const auto positive = [&](QLineEdit* box) {
        return readBox(*box, Positive,
                       tr("%1: type a number above 0.").arg(box->accessibleName()),
                       problems);
    };
    // The dimensions in inches before the section is worked out, as the shell reads
    // them.
    const double inches = inchesPerLengthUnit();
    // Holds the section twice: in the window's unit, for the texts and the calculator's area, and
    // in inches, for the waves.
    SectionRead read;
    // Only the boxes of the chosen kind are read, so a bad entry on a page not shown neither
    // blocks the section nor appears among the problems.
    switch (m_sectionKind->currentIndex()) {
        case CalculatorsArea:
            return {std::nullopt, std::nullopt,
                    tr("needs a section with a second moment")};
        case Round:
            if (const auto diameter = positive(m_diameter)) {
                read.section = RoundSection(*diameter);
                read.inches = RoundSection(*diameter * inches);
            }
            break;
        case Tube: {
            // Both boxes are read before either is tested, so that two bad entries are marked
            // together.
            const auto diameter = positive(m_outerDiameter), wall = positive(m_wall);
            // TubeSection() gives nothing for a wall too thick for the diameter, say 0.6 in a tube
            // of 1. The assignment sits last in the condition, so it runs only when both numbers
            // were read.
            if (diameter && wall && !(read.section = TubeSection(*diameter, *wall))) {
                const QString problem =
                    tr("Wall: type less than half the outer diameter.");
                // The wall passed as a positive number and lost its mark just above; this one is
                // about the two numbers together.
                Mark(*m_wall, problem);
                problems << problem;
            } else if (read.section) {
                read.inches = TubeSection(*diameter * inches, *wall * inches);
            }
            break;
        }
        case Rectangle: {
            const auto width = positive(m_width), height = positive(m_height);
            if (width && height) {
                read.section = RectangleSection(*width, *height);
                read.inches = RectangleSection(*width * inches, *height * inches);
            }
            break;
        }
        default:
            if (const auto typed = readTypedSection(problems)) {
                read.section = TypedSection(*typed);
                read.inches = TypedSection(InInches(*typed, inches));
            }
    }
    // A section counts only if it exists in both units. Emptying `section` is enough to tell the
    // others, since they test that member before they use either.
    if (!read.section || !read.inches) {
        read.section.reset();
        read.missing = tr("needs a usable section: mend the marked entry");
    }
    return read;
}

std::optional<TypedSectionInputs> WavesWindow::readTypedSection(
    QStringList& problems) const {
    const auto above = [](QLineEdit* box) {
        return tr("%1: type a number above 0.").arg(box->accessibleName());
    };
    // The two required entries; they are tested only after the optional ones are read, so that
    // each bad box is marked in one pass.
    const auto area = readBox(*m_typedArea, Positive, above(m_typedArea), problems);
    const auto secondMoment =
        readBox(*m_typedSecondMoment, Positive, above(m_typedSecondMoment), problems);
    TypedSectionInputs typed;
    bool usable = area && secondMoment;
    for (const auto& [box, value] :
         {std::pair{m_typedTorsionConstant, &typed.torsionConstant},
          std::pair{m_typedPolarMoment, &typed.polarMoment},
          std::pair{m_typedHeight, &typed.height}}) {
        // &= evaluates its right side even when `usable` is already false; with && the boxes after
        // the first bad one would keep their old marks.
        usable &= readOptionalBox(*box, Positive, above(box), problems, *value);
    }
    usable &= readOptionalBox(*m_typedShearCoefficient, ShearCoefficientIsValid,
                              tr("%1: type a number above 0 and at most 1.")
                                  .arg(m_typedShearCoefficient->accessibleName()),
                              problems, typed.shearCoefficient);
    if (!usable) {
        return std::nullopt;
    }
    // Both are known to hold a value here, as `usable` started from them.
    typed.area = *area;
    typed.secondMoment = *secondMoment;
    return typed;
}

MemberEntries WavesWindow::entriesOf(const SectionRead& read) const {
    using State = MemberEntries::SectionState;
    MemberEntries entries;
    // The calculator's area has no dimensions to share, so `inches` stays empty in this state and
    // in the unusable one.
    if (m_sectionKind->currentIndex() == CalculatorsArea) {
        entries.sectionState = State::CalculatorsArea;
    } else if (read.section) {
        entries.sectionState = State::Given;
        entries.inches = read.inches;
    } else {
        entries.sectionState = State::Unusable;
    }
    // Only typed numbers go into the entries: a library material's read-only boxes give nothing
    // and are not counted as unusable.
    entries.poisson = TypedEntry(*m_poisson, PoissonIsValid, entries.poissonUnusable);
    entries.shearModulus =
        TypedEntry(*m_shearModulus, Positive, entries.shearModulusUnusable);
    return entries;
}

// The section's boxes are marked as a recomputation marks them.
MemberEntries WavesWindow::readEntries() const {
    // The list is dropped here: the problems label is written by recompute() alone.
    QStringList problems;
    return entriesOf(readSection(problems));
}

// Only a change goes out: most keystrokes in the calculator leave the entries alone.
void WavesWindow::shareEntries(const MemberEntries& entries) {
    if (m_sharing && m_shared != entries) {
        // Stored before the call, so that if the calculator answers by calling follow(), the same
        // entries compare equal and are not sent again.
        m_shared = entries;
        m_calculator.shareEntries(entries);
    }
}

double WavesWindow::inchesPerLengthUnit() const {
    // 1 cm is 0.01 m, times the inches in a meter: about 0.3937.
    return m_lengthUnit->currentIndex() == kCentimetres ? kMPerCm * IN_PER_M : 1.0;
}

// The calculator's material on the section's area: the longitudinal wave as the
// calculator would compute it with that area typed in.
WaveInputs WavesWindow::barInputs(const SectionRead& read,
                                  const MemberEntries& entries) const {
    WaveInputs inputs;
    inputs.sectionMissing = read.missing;
    // A copy of the calculator's input in which at most the area and its unit change, so material
    // and units stay the calculator's.
    RecalcInput bar = m_input;
    if (m_sectionKind->currentIndex() == CalculatorsArea) {
        inputs.areaMissing = tr("needs the calculator's area");
    } else if (read.section) {
        // The area goes in with the window's own unit, unconverted, so the calculator's limit of
        // 1000000 applies to the number the user sees.
        bar.area = read.section->area;
        bar.areaUnit = AreaUnitOfLength(m_lengthUnit->currentIndex());
        inputs.areaMissing = tr("needs an area below 1000000 %1, as the calculator does")
                                 .arg(CalculatorAreaUnit(bar.areaUnit));
        inputs.inches = entries.inches;
    } else {
        // Replaces the calculator's area, which would otherwise pass for that of a section that
        // cannot be read.
        bar.area = 0;
        inputs.areaMissing = read.missing;
    }
    inputs.bar = ComputeResults(bar);
    if (inputs.bar.impedanceValid) {
        const double area = SquareInches(bar.area, bar.areaUnit);
        // The section's own sqrt(I_p / A) where its polar moment is known, else that of a round
        // bar of equal area: 0.785 in^2, a bar of 1 inch, gives 0.354 inch. Without a valid
        // impedance there is no area to take it from, and it stays empty.
        inputs.polarRadiusInches =
            inputs.inches && inputs.inches->polarMoment
                ? std::sqrt(*inputs.inches->polarMoment / inputs.inches->area)
                : RoundPolarRadiusOfGyration(area);
    }
    return inputs;
}

// A library material's boxes show its numbers; a laminate's shear modulus must be
// typed, Other's Poisson's ratio too, but Other's shear modulus may be left empty.
void WavesWindow::readMaterial(const MemberEntries& entries, WaveInputs& inputs,
                               QStringList& problems) const {
    // Needs barInputs() to have run, for E in psi. The typed shear modulus is in the calculator's
    // modulus unit, hence that argument.
    const MemberElasticity elasticity = MemberElasticityOf(
        m_input.material, inputs.bar.read.modulusPsi, m_input.modulusUnit, entries);
    inputs.poisson = elasticity.poisson;
    inputs.shearModulusPsi = elasticity.shearModulusPsi;
    switch (elasticity.shearModulusMissing) {
        case ShearModulusMissing::None:
            break;
        case ShearModulusMissing::LaminateNeedsTyped:
            inputs.shearModulusMissing =
                tr("needs the laminate's shear modulus, typed above");
            break;
        case ShearModulusMissing::Unusable:
            inputs.shearModulusMissing = tr("needs a usable shear modulus");
            break;
        case ShearModulusMissing::NeedsPoissonOrTyped:
            inputs.shearModulusMissing =
                tr("needs Poisson's ratio or a typed shear modulus");
    }
    const Material* known = LibraryMaterialOf(m_input.material);
    // For Other, an empty box and an unusable one are both marked, since no library number can
    // stand in.
    MarkEntry(*m_poisson, !known && !entries.poisson,
              tr("Poisson's ratio: type a number from 0 to below 0.5."), problems);
    // An empty box is wrong for a laminate but not for Other, where only unusable text is; a
    // metal's box is filled from the library and is not marked.
    const bool shearWrong = !known            ? entries.shearModulusUnusable
                            : known->laminate ? !entries.shearModulus
                                              : false;
    MarkEntry(*m_shearModulus, shearWrong, tr("Shear modulus: type a number above 0."),
              problems);
}

void WavesWindow::showSection(const SectionRead& read) {
    const int unit = m_lengthUnit->currentIndex();
    // Done before the early returns, because the thickness's label needs its unit whatever the
    // section is.
    for (const auto& [label, power] : m_unitLabels) {
        label->setText(UnitPower(unit, power));
    }
    if (m_sectionKind->currentIndex() == CalculatorsArea) {
        m_sectionShown->setText(
            tr("A = %1 %2, the calculator's")
                .arg(FourDigits(m_input.area), CalculatorAreaUnit(m_input.areaUnit)));
        return;
    }
    if (!read.section) {
        m_sectionShown->clear();
        return;
    }
    const Section& section = *read.section;
    const auto part = [unit](const char* name, double value, int power) {
        return QStringLiteral("%1 = %2 %3")
            .arg(QLatin1String(name), FourDigits(value), UnitPower(unit, power));
    };
    QStringList parts{part("A", section.area, 2), part("I", section.secondMoment, 4)};
    if (section.torsionConstant) {
        parts << part("J_T", *section.torsionConstant, 4);
    }
    if (section.polarMoment) {
        parts << part("I_p", *section.polarMoment, 4);
    }
    m_sectionShown->setText(parts.join(QStringLiteral(", ")));
}

void WavesWindow::showAreaDifference(const SectionRead& read) {
    // Stays false for the calculator's own area and for an unusable section, which hides both the
    // text and the button.
    bool differs = false;
    if (m_sectionKind->currentIndex() != CalculatorsArea && read.section) {
        const UnitSystem unit = AreaUnitOfLength(m_lengthUnit->currentIndex());
        const double ours = SquareInches(read.section->area, unit);
        // In square inches on both sides, 1 in^2 and 6.4516 cm^2 count as equal: the tolerance is
        // a share of this section's area and absorbs the rounding of the conversion. The negated
        // comparison below counts a NaN as a difference.
        const double theirs = SquareInches(m_input.area, m_input.areaUnit);
        // Equal when the same number is in the same unit; across units, to rounding.
        differs = !(std::abs(ours - theirs) <= 1e-12 * ours);
        m_areaDiffers->setText(
            tr("This section's area, %1 %2, differs from the calculator's, %3 %4: the "
               "longitudinal row is this section's.")
                .arg(FourDigits(read.section->area), CalculatorAreaUnit(unit),
                     FourDigits(m_input.area), CalculatorAreaUnit(m_input.areaUnit)));
        // An area the calculator's box would not take is still reported, but the button is
        // disabled.
        m_putArea->setEnabled(read.section->area < kAreaHigh);
    }
    m_areaDiffers->setVisible(differs);
    m_putArea->setVisible(differs);
}

void WavesWindow::putAreaIntoCalculator() {
    QStringList problems;
    // Reads the boxes afresh rather than keeping a section between recomputations. The area is
    // passed on in the window's unit, with the unit beside it.
    const SectionRead read = readSection(problems);
    if (read.section) {
        m_calculator.setArea(read.section->area,
                             AreaUnitOfLength(m_lengthUnit->currentIndex()));
    }
}

void WavesWindow::showRows(const QList<WaveRow>& rows) {
    QWidget* table = m_table->parentWidget();
    for (int row = 0; row < rows.size(); ++row) {
        const auto cell = [&](int column) {
            // Labels are created the first time a cell is asked for and reused afterwards. Row 0
            // holds the titles, so wave 0 goes into row 1. A list shorter than the one before
            // would leave the last rows standing.
            if (QLayoutItem* item = m_table->itemAtPosition(row + 1, column)) {
                return qobject_cast<QLabel*>(item->widget());
            }
            auto* label = new QLabel(table);
            label->setTextFormat(Qt::PlainText);
            label->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                           Qt::TextSelectableByKeyboard);
            m_table->addWidget(label, row + 1, column, Qt::AlignTop | Qt::AlignLeft);
            return label;
        };
        cell(0)->setText(rows[row].wave);
        // In the order of WaveColumn, as the same index picks the name and the cell. With the
        // row's key they make object names such as "bending.speed".
        static constexpr std::array<const char*, WaveColumnCount> kNames{
            "speed",        "wavelength", "centerForce", "edgeForce",
            "centerMoment", "edgeMoment", "holdsBelow",  "missing"};
        for (int column = 0; column < WaveColumnCount; ++column) {
            QLabel* shown = cell(column + 1);
            shown->setObjectName(QStringLiteral("%1.%2").arg(
                QLatin1String(rows[row].key), QLatin1String(kNames[column])));
            shown->setText(rows[row].cells[column]);
        }
    }
}

void WavesWindow::recompute() {
    // The problems gather in the order of reading: the section's, the material's, the frequency's,
    // the thickness's.
    QStringList problems;
    const SectionRead section = readSection(problems);
    const MemberEntries entries = entriesOf(section);
    // The entries come before the inputs, which take the section in inches from them, and the
    // inputs before the material, which needs their modulus.
    WaveInputs inputs = barInputs(section, entries);
    readMaterial(entries, inputs, problems);
    // An unusable frequency stays empty and does not stop the table: the longitudinal row, for
    // one, then lacks only its wavelength.
    inputs.frequency =
        readBox(*m_frequency, FrequencyIsValid,
                tr("Frequency: type a number above 0 and at most 1e9."), problems);
    const auto thickness = readBox(
        *m_thickness, Positive,
        tr("%1: type a number above 0.").arg(m_thickness->accessibleName()), problems);
    if (thickness) {
        // Typed in the length unit, kept in inches: 0.5 cm becomes about 0.197.
        inputs.thicknessInches = *thickness * inchesPerLengthUnit();
    }
    showSection(section);
    showAreaDifference(section);
    m_problems->setText(problems.join(QLatin1Char('\n')));
    m_problems->setVisible(!problems.isEmpty());
    showRows({WaveRows::longitudinal(inputs), WaveRows::bending(inputs),
              WaveRows::torsion(inputs), WaveRows::plate(inputs)});
    // The flag is cleared and the table written before the entries go out, so a call back from the
    // calculator finds the window up to date.
    m_tableStale = false;
    shareEntries(entries);
}
