/*
 * Turns QPainter's calls into SVG text and sends it to a device piece by piece, holding no picture
 * in memory. The paint device hands QPainter its engine and answers questions of size and
 * resolution. The engine copies pen, brush, transform and clip as QPainter reports them changed,
 * and each drawing call formats one element from those copies. Elements pass through draw, which
 * first settles the clip group, and then through write, which remembers a failure. Painting has to
 * run from begin, which opens the document, to end, which closes it.
 */
#include "response/svg_picture.h"

#include <QBuffer>
#include <QFontInfo>
#include <QIODevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPixmap>
#include <QString>
#include <algorithm>
#include <climits>
#include <optional>

#include "calc/number_text.h"

namespace {

// calc's shortest text, which no locale changes; a negative zero is written as 0.
QByteArray Number(double value) {
    // With the usual rounding -0.0 + 0.0 is +0.0, while other values pass through unchanged.
    return QByteArray::fromStdString(ShortestText(value + 0.0));
}

// The leading space lets attributes be strung together. The value goes in as it is, so free text
// must pass through Escaped first.
QByteArray Attribute(const char* name, const QByteArray& value) {
    return QByteArray(" ") + name + "=\"" + value + '"';
}

QByteArray Escaped(const QString& text) {
    return text.toHtmlEscaped().toUtf8();
}

QByteArray Paint(const char* what, const QColor& colour) {
    // HexRgb leaves alpha out, so a translucent colour needs the opacity attribute too: alpha 128
    // gives 128 / 255, written 0.502.
    QByteArray paint = Attribute(what, colour.name(QColor::HexRgb).toLatin1());
    if (colour.alpha() != 255) {
        // Four digits tell apart each of the 256 levels of alpha.
        paint += Attribute((QByteArray(what) + "-opacity").constData(),
                           QByteArray::number(colour.alpha() / 255.0, 'g', 4));
    }
    return paint;
}

// The family the text was shaped in, then the kind of family a viewer without it
// should use instead.
QByteArray FamilyList(const QFont& font) {
    // QFontInfo describes the font that was matched, which may differ from the one asked for.
    const QFont::StyleHint hint = QFontInfo(font).styleHint();
    const char* generic = hint == QFont::Serif ? "serif"
                          : hint == QFont::Monospace || hint == QFont::TypeWriter
                              ? "monospace"
                              : "sans-serif";
    // Single quotes, since the list ends up inside a double-quoted attribute.
    return "'" + Escaped(QFontInfo(font).family()) + "', " + generic;
}

QByteArray PathData(const QPainterPath& path) {
    QByteArray data;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        // Qt stores a cubic curve as one CurveTo element and two data elements. The data elements
        // get just a space, so all three points follow one C: a curve from 0,0 by 1,2 and 3,4 to
        // 5,6 becomes M0 0C1 2 3 4 5 6.
        data += element.isMoveTo()    ? "M"
                : element.isLineTo()  ? "L"
                : element.isCurveTo() ? "C"
                                      : " ";
        data += Number(element.x) + ' ' + Number(element.y);
    }
    return data;
}

QByteArray PointList(const QPointF* points, int count) {
    QByteArray list;
    for (int i = 0; i < count; ++i) {
        list += (i == 0 ? "" : " ") + Number(points[i].x()) + ',' + Number(points[i].y());
    }
    return list;
}

const char* CapName(Qt::PenCapStyle cap) {
    return cap == Qt::FlatCap ? "butt" : cap == Qt::RoundCap ? "round" : "square";
}

const char* JoinName(Qt::PenJoinStyle join) {
    // MiterJoin and SvgMiterJoin both end as miter.
    return join == Qt::RoundJoin ? "round" : join == Qt::BevelJoin ? "bevel" : "miter";
}

}  // namespace

// Writes each shape as it comes, in the painter's coordinates under its transform.
// A clip is kept in the picture's coordinates, where the transform of the moment it
// was set puts it, and wraps the shapes that follow in a group of their own.
class SvgPaintEngine final : public QPaintEngine {
public:
    // PrimitiveTransform tells QPainter that the engine applies the transform itself, so
    // coordinates arrive untransformed and the elements must carry it. The device is held by
    // reference and has to outlive the engine.
    SvgPaintEngine(QIODevice& out, QSize size, int dotsPerInch, const QString& title)
        : QPaintEngine(PrimitiveTransform | PainterPaths | Antialiasing | AlphaBlend),
          m_out(out),
          m_size(size),
          m_dotsPerInch(dotsPerInch),
          m_title(title) {}

    bool begin(QPaintDevice*) override {
        const QByteArray width = Number(m_size.width());
        const QByteArray height = Number(m_size.height());
        // The viewBox repeats width and height, so one SVG unit is one unit of the paint device.
        write(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg "
            "xmlns=\"http://www.w3.org/2000/svg\"" +
            Attribute("width", width) + Attribute("height", height) +
            Attribute("viewBox", "0 0 " + width + ' ' + height) + ">\n<title>" +
            Escaped(m_title) + "</title>\n");
        return m_written;
    }

    bool end() override {
        // An open group must close before the svg element does, or the XML is malformed.
        closeClipGroup();
        write("</svg>\n");
        return m_written;
    }

    void updateState(const QPaintEngineState& state) override {
        // Only the flagged parts are copied; the others keep their last value.
        const DirtyFlags dirty = state.state();
        if (dirty & DirtyPen) {
            m_pen = state.pen();
        }
        if (dirty & DirtyBrush) {
            m_brush = state.brush();
        }
        // Must come before the clip: updateClip maps with m_transform, and both can change in one
        // update.
        if (dirty & DirtyTransform) {
            m_transform = state.transform();
        }
        if (dirty & (DirtyClipPath | DirtyClipRegion | DirtyClipEnabled)) {
            updateClip(state);
        }
    }

    void drawPath(const QPainterPath& path) override {
        const char* rule = path.fillRule() == Qt::OddEvenFill ? "evenodd" : "nonzero";
        draw("<path" + Attribute("d", PathData(path)) + Attribute("fill-rule", rule) +
             fill() + stroke() + transform() + "/>\n");
    }

    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
        const QByteArray list = Attribute("points", PointList(points, count));
        // A polyline stays open and unfilled. The explicit none is needed because SVG fills shapes
        // black by default.
        if (mode == PolylineMode) {
            draw("<polyline" + list + " fill=\"none\"" + stroke() + transform() + "/>\n");
            return;
        }
        // WindingMode and ConvexMode share nonzero; for a convex outline both rules fill the same
        // area.
        const char* rule = mode == OddEvenMode ? "evenodd" : "nonzero";
        draw("<polygon" + list + Attribute("fill-rule", rule) + fill() + stroke() +
             transform() + "/>\n");
    }

    void drawTextItem(const QPointF& origin, const QTextItem& item) override {
        const QFont font = item.font();
        // A font sized in points reports a pixel size of -1. A point is 1/72 inch, so 9 points at
        // 96 dots per inch are 9 * 96 / 72 = 12 pixels.
        const double pixels = font.pixelSize() > 0
                                  ? font.pixelSize()
                                  : font.pointSizeF() * m_dotsPerInch / 72;
        QByteArray style = Attribute("font-family", FamilyList(font)) +
                           Attribute("font-size", Number(pixels));
        // Normal weight and upright style are SVG's initial values and are left out.
        if (font.weight() != QFont::Normal) {
            style += Attribute("font-weight", QByteArray::number(font.weight()));
        }
        if (font.italic()) {
            style += " font-style=\"italic\"";
        }
        // QPainter draws text in the pen's colour, so the pen supplies the fill. The origin is on
        // the baseline, as SVG expects, and xml:space keeps runs of spaces from collapsing.
        draw("<text" + Attribute("x", Number(origin.x())) +
             Attribute("y", Number(origin.y())) + style + Paint("fill", m_pen.color()) +
             transform() + " xml:space=\"preserve\">" + Escaped(item.text()) +
             "</text>\n");
    }

    void drawPixmap(const QRectF& place, const QPixmap& pixmap,
                    const QRectF& part) override {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        // Pixels cannot be split, so the copy takes the smallest whole-pixel rectangle that holds
        // the part.
        pixmap.copy(part.toAlignedRect()).save(&buffer, "PNG");
        // The PNG travels inside the document as base64, so the picture needs no second file.
        // Without preserveAspectRatio none, a viewer would keep the image's proportions instead of
        // filling the place.
        draw("<image" + Attribute("x", Number(place.x())) +
             Attribute("y", Number(place.y())) +
             Attribute("width", Number(place.width())) +
             Attribute("height", Number(place.height())) +
             " preserveAspectRatio=\"none\"" +
             Attribute("href", "data:image/png;base64," + png.toBase64()) + transform() +
             "/>\n");
    }

    Type type() const override { return SVG; }

private:
    QByteArray fill() const {
        // Leaving the attribute out would mean black, not empty.
        return m_brush.style() == Qt::NoBrush ? " fill=\"none\""
                                              : Paint("fill", m_brush.color());
    }

    QByteArray stroke() const {
        if (m_pen.style() == Qt::NoPen) {
            return " stroke=\"none\"";
        }
        // Width 0 is Qt's thinnest pen, one pixel under any scale, but SVG draws nothing at 0. It
        // becomes 1, and isCosmetic, true for such a pen, stops it from scaling.
        const double width = m_pen.widthF() > 0 ? m_pen.widthF() : 1;
        QByteArray stroke = Paint("stroke", m_pen.color()) +
                            Attribute("stroke-width", Number(width)) +
                            Attribute("stroke-linecap", CapName(m_pen.capStyle())) +
                            Attribute("stroke-linejoin", JoinName(m_pen.joinStyle()));
        if (m_pen.isCosmetic()) {
            stroke += " vector-effect=\"non-scaling-stroke\"";
        }
        // Qt counts dashes in pen widths, and a thin pen's as if it were one unit wide.
        const QList<qreal> dashes = m_pen.dashPattern();
        if (m_pen.style() != Qt::SolidLine && !dashes.isEmpty()) {
            QByteArray lengths;
            for (const qreal dash : dashes) {
                // Dashes of 4 and 2 become 8 4 for a pen 2 wide, and stay 4 2 for one 0.5 wide.
                lengths +=
                    (lengths.isEmpty() ? "" : " ") + Number(dash * std::max(width, 1.0));
            }
            stroke += Attribute("stroke-dasharray", lengths);
        }
        return stroke;
    }

    QByteArray transform() const {
        if (m_transform.isIdentity()) {
            return {};
        }
        const QTransform& t = m_transform;
        // SVG's order a b c d e f means x' = a x + c y + e, which matches Qt's x' = m11 x + m21 y
        // + dx.
        return Attribute("transform", "matrix(" + Number(t.m11()) + ' ' +
                                          Number(t.m12()) + ' ' + Number(t.m21()) + ' ' +
                                          Number(t.m22()) + ' ' + Number(t.dx()) + ' ' +
                                          Number(t.dy()) + ')');
    }

    void updateClip(const QPaintEngineState& state) {
        const DirtyFlags dirty = state.state();
        if (dirty & (DirtyClipPath | DirtyClipRegion)) {
            QPainterPath clip;
            if (dirty & DirtyClipPath) {
                clip = state.clipPath();
            } else {
                clip.addRegion(state.clipRegion());
            }
            // The group that carries the clip has no transform, so the path must be in picture
            // coordinates already.
            clip = m_transform.map(clip);
            const Qt::ClipOperation operation = state.clipOperation();
            // Intersecting needs an earlier clip; without one the new clip stands alone. Clips
            // over x 0 to 10 and then 5 to 20 leave 5 to 10.
            m_clip = operation == Qt::NoClip ? std::nullopt
                     : operation == Qt::IntersectClip && m_clip
                         ? std::optional(m_clip->intersected(clip))
                         : std::optional(clip);
            m_clipEnabled = m_clip.has_value();
        }
        // Comes second, so an explicit on or off wins over the default that a new clip has just
        // set.
        if (dirty & DirtyClipEnabled) {
            m_clipEnabled = state.isClipEnabled();
        }
        m_clipChanged = true;
    }

    // A clip that changes without a shape drawn under it writes nothing.
    void draw(const QByteArray& element) {
        if (m_clipChanged) {
            m_clipChanged = false;
            // Groups follow one another and never nest, since an inner group would be cut by the
            // outer clip as well.
            closeClipGroup();
            // Clips that do not overlap leave an empty path, which still counts as a clip and
            // hides everything in its group.
            if (m_clipEnabled && m_clip) {
                // The counter only grows, so each group refers to its own clip: clip1, clip2 and
                // so on.
                const QByteArray id = "clip" + QByteArray::number(++m_clips);
                // Inside defs, a viewer that knows no clips draws none of it.
                write("<defs><clipPath" + Attribute("id", id) + "><path" +
                      Attribute("d", PathData(*m_clip)) + "/></clipPath></defs>\n<g" +
                      Attribute("clip-path", "url(#" + id + ')') + ">\n");
                m_inClipGroup = true;
            }
        }
        write(element);
    }

    void closeClipGroup() {
        if (m_inClipGroup) {
            write("</g>\n");
            m_inClipGroup = false;
        }
    }

    void write(const QByteArray& bytes) {
        // After one failed or short write nothing more is sent, so the output stops there instead
        // of going on past a gap.
        m_written = m_written && m_out.write(bytes) == bytes.size();
    }

    QIODevice& m_out;
    QSize m_size;
    int m_dotsPerInch;
    QString m_title;
    QPen m_pen;
    QBrush m_brush;
    QTransform m_transform;
    // Empty optional means no clip at all; an empty path means that nothing shows.
    std::optional<QPainterPath> m_clip;
    bool m_clipEnabled = false;
    // Set by updateClip, cleared by the next draw.
    bool m_clipChanged = false;
    bool m_inClipGroup = false;
    int m_clips = 0;
    bool m_written = true;
};

SvgPicture::SvgPicture(QIODevice& out, QSize size, int dotsPerInch, const QString& title)
    : m_engine(std::make_unique<SvgPaintEngine>(out, size, dotsPerInch, title)),
      m_size(size),
      m_dotsPerInch(dotsPerInch) {}

// Defined here because unique_ptr needs the complete engine type to delete it, and the header only
// declares it.
SvgPicture::~SvgPicture() = default;

// The picture keeps ownership, so it must outlive the painter.
QPaintEngine* SvgPicture::paintEngine() const {
    return m_engine.get();
}

int SvgPicture::metric(PaintDeviceMetric metric) const {
    constexpr double kMillimetresPerInch = 25.4;
    switch (metric) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmWidthMM:
            // 1920 pixels at 96 per inch are 1920 * 25.4 / 96 = 508 mm.
            return qRound(m_size.width() * kMillimetresPerInch / m_dotsPerInch);
        case PdmHeightMM:
            return qRound(m_size.height() * kMillimetresPerInch / m_dotsPerInch);
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return m_dotsPerInch;
        case PdmNumColors:
            return INT_MAX;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        // Qt reads this metric as a fixed-point number, in which the scale itself stands for a
        // ratio of 1.
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
    }
    return QPaintDevice::metric(metric);
}
