#pragma once

class QWidget;

// The response window's inputs kept between runs: length and its unit, loss factor,
// ends, From, To, the chart's unit, quantity and scale, the CSV's points and the PNG's
// scale. True when any
// was kept.
bool LoadResponseSettings(QWidget& window);
void SaveResponseSettings(const QWidget& window);
