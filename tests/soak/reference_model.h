#pragma once

#include <array>
#include <string>

// The calculator as its description tells it, written apart from calc/ and ui/ (its
// own number reading, formulas and formatting), so that a fault in either shows.
class ReferenceModel {
public:
    enum List { Material, ModulusUnit, DensityUnit, AreaUnit };
    enum Box { Modulus, Density, Area };

    ReferenceModel();  // the state after start

    void choose(List list, int row);
    void setText(Box box, const std::string& text);

    int selected(List list) const { return m_rows[list]; }
    const std::string& text(Box box) const { return m_boxes[box]; }
    const std::string& speed() const { return m_speed; }
    const std::string& impedance() const { return m_impedance; }

private:
    void loadLibraryValues();
    void showModulus();
    void showDensity();
    void recalculate();

    std::array<int, 4> m_rows{};
    std::array<std::string, 3> m_boxes;
    std::string m_speed, m_impedance;
    // As last parsed or loaded: "Other" keeps them.
    double m_psi = 0, m_pa = 0, m_lbm = 0, m_kg = 0;
};

// atof, by another road: a hand-written scanner and std::from_chars.
double ModelAtof(const std::string& text);
