/*
 * Looks each text up in the hash for its measure and asks QFontMetricsF only when it is absent.
 */
#include "response/text_measures.h"

template <class Value, class Measure>
Value TextMeasures::Kept(QHash<QString, Value>& kept, const QString& key,
                         Measure measure) {
    if (const auto found = kept.constFind(key); found != kept.constEnd()) {
        return *found;
    }
    // Empties the whole hash, so it never exceeds 256 entries.
    if (kept.size() >= kMostKept) {
        kept.clear();
    }
    return *kept.insert(key, measure());
}

double TextMeasures::horizontalAdvance(const QString& text) const {
    return Kept(m_advances, text, [&] { return m_metrics.horizontalAdvance(text); });
}

QSizeF TextMeasures::size(const QString& text) const {
    return Kept(m_sizes, text, [&] { return m_metrics.size(0, text); });
}

double TextMeasures::wrappedHeight(double width, const QString& text) const {
    // Seventeen digits tell any two doubles apart, and the first bar ends the number.
    const QString key = QString::number(width, 'g', 17) + QLatin1Char('|') + text;
    return Kept(m_wrappedHeights, key, [&] {
        return m_metrics.boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap, text)
            .height();
    });
}
