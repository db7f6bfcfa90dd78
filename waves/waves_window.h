#pragma once

#include <QWidget>
#include <optional>

#include "calc/member_entries.h"
#include "calc/results.h"
#include "calc/section.h"
#include "waves/wave_rows.h"

class Calculator;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;

// Every wave of the calculator's material side by side, beside the calculator: the
// section (the calculator's area, or one of its own from its dimensions), Poisson's
// ratio and the shear modulus, a frequency; a row for each wave with its speed,
// wavelength, impedances and the frequency below which its model holds. It follows
// the calculator on every keystroke (hidden, its table waits to be shown), and can
// put its section's area there. It is the one editor of a member's entries: it
// shares them with the calculator on every change.
class WavesWindow : public QWidget {
    Q_OBJECT

public:
    WavesWindow(QWidget* owner, Calculator& calculator);
    ~WavesWindow() override;  // keeps the settings

    void follow(const RecalcInput& input, const RecalcResult& result);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The section's entries, as the section list orders them.
    enum SectionKind { CalculatorsArea, Round, Tube, Rectangle, Typed };
    struct SectionRead {
        std::optional<Section> section;  // in the length unit
        std::optional<Section> inches;   // from the dimensions in inches
        QString missing;
    };
    QLineEdit* addNumberBox(const char* name);
    QWidget* buildSection();
    QWidget* buildSectionPage(const QList<QPair<QString, QLineEdit*>>& boxes,
                              const QList<int>& powers);
    void showSectionPage(int kind);
    void growToContent();
    QWidget* buildMaterial();
    QWidget* buildTable();
    void showMaterial();
    std::optional<double> readBox(QLineEdit& box, bool (*valid)(double),
                                  const QString& problem, QStringList& problems) const;
    bool readOptionalBox(QLineEdit& box, bool (*valid)(double), const QString& problem,
                         QStringList& problems, std::optional<double>& value) const;
    SectionRead readSection(QStringList& problems) const;
    std::optional<TypedSectionInputs> readTypedSection(QStringList& problems) const;
    MemberEntries entriesOf(const SectionRead& read) const;
    MemberEntries readEntries() const;
    void shareEntries(const MemberEntries& entries);
    WaveInputs barInputs(const SectionRead& read, const MemberEntries& entries) const;
    void readMaterial(const MemberEntries& entries, WaveInputs& inputs,
                      QStringList& problems) const;
    double inchesPerLengthUnit() const;
    void showSection(const SectionRead& read);
    void showAreaDifference(const SectionRead& read);
    void putAreaIntoCalculator();
    void showRows(const QList<WaveRow>& rows);
    void recompute();

    Calculator& m_calculator;
    RecalcInput m_input;
    RecalcResult m_result;
    QComboBox* m_sectionKind;
    QComboBox* m_lengthUnit;
    QStackedWidget* m_sectionPages;
    QList<QPair<QLabel*, int>> m_unitLabels;  // each with its length unit's power
    QLineEdit* m_diameter;
    QLineEdit* m_outerDiameter;
    QLineEdit* m_wall;
    QLineEdit* m_width;
    QLineEdit* m_height;
    QLineEdit* m_typedArea;
    QLineEdit* m_typedSecondMoment;
    QLineEdit* m_typedTorsionConstant;
    QLineEdit* m_typedPolarMoment;
    QLineEdit* m_typedHeight;
    QLineEdit* m_typedShearCoefficient;
    QLabel* m_sectionShown;
    QLabel* m_areaDiffers;
    QPushButton* m_putArea;
    QLineEdit* m_poisson;
    QLineEdit* m_shearModulus;
    QLabel* m_shearModulusUnit;
    QLabel* m_shearModulusNote;
    QLineEdit* m_frequency;
    QLineEdit* m_thickness;
    QLabel* m_problems;
    QGridLayout* m_table;
    QWidget* m_content;
    bool m_fitted = false;
    bool m_tableStale = false;  // the calculator moved on while hidden
    bool m_sharing = false;     // from the end of construction, the kept entries read
    std::optional<MemberEntries> m_shared;
};
