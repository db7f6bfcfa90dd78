#pragma once

class QWidget;

// The response window's inputs kept between runs: length and its unit, loss factor,
// ends, From, To, the chart's unit and the CSV's points. True when any was kept.
bool LoadResponseSettings(QWidget& window);
void SaveResponseSettings(const QWidget& window);
