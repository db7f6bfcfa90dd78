#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QRectF>
#include <QString>

// A font's measures of the chart's words, each text measured once: a paint measures
// the same few labels again and again, and shaping a text costs more than drawing it.
// The numbers are QFontMetricsF's own.
class TextMeasures {
public:
    explicit TextMeasures(const QFont& font) : m_font(font), m_metrics(font) {}

    const QFont& font() const { return m_font; }
    double height() const { return m_metrics.height(); }
    double ascent() const { return m_metrics.ascent(); }
    double descent() const { return m_metrics.descent(); }
    double averageCharWidth() const { return m_metrics.averageCharWidth(); }

    double horizontalAdvance(const QString& text) const;
    // Of the text's lines, as QFontMetricsF::size with no flags.
    QSizeF size(const QString& text) const;
    // Of the text wrapped at the width.
    double wrappedHeight(double width, const QString& text) const;

private:
    // A chart shows a few dozen texts; past this many, the old ones are dropped.
    static constexpr qsizetype kMostKept = 256;
    template <class Value, class Measure>
    static Value Kept(QHash<QString, Value>& kept, const QString& key, Measure measure);

    QFont m_font;
    QFontMetricsF m_metrics;
    mutable QHash<QString, double> m_advances;
    mutable QHash<QString, QSizeF> m_sizes;
    mutable QHash<QString, double> m_wrappedHeights;
};
