#pragma once

class QWidget;

// The waves window's inputs kept between runs: the section's kind, dimensions and
// length unit, the frequency, the plate's thickness, and Poisson's ratio and the shear
// modulus where they were typed.
void LoadWavesSettings(QWidget& window);
void SaveWavesSettings(const QWidget& window);
