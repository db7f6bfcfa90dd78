#pragma once

#include <QPolygonF>
#include <QRectF>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

// What a box laid over the |Z| plot may cover: the curves as drawn and the guides (the
// dashed lines), each part ordered by x, the marks' squares, and boxes laid before it
// (the shade's words, the legend, a label), which it covers only where no place is
// left.
struct ChartInk {
    std::vector<QPolygonF> lines;
    std::vector<QPolygonF> guides;
    std::vector<QRectF> marks;
    std::vector<QRectF> boxes;
};

// How much ink a box covers: a guide's segment through it, a curve's as ten, a mark as
// a plot's width of curve, a box laid before more still. Binary searches on x keep it
// to the segments under the box.
int InkIn(const QRectF& box, const ChartInk& ink);

// InkIn for many boxes of one height at one top, as tried along a level line: the
// band across the plot there counts once how many of each line's segments before each
// one meet it, and a box counts the segments within its sides by a subtraction.
class BandInk {
public:
    BandInk(const ChartInk& ink, double top, double height);
    // Whether `box` lies in the band, top to bottom.
    bool isOf(const QRectF& box) const;
    // InkIn's count while it is below `limit`; at or above it where InkIn's is.
    int in(const QRectF& box, int limit = std::numeric_limits<int>::max()) const;

private:
    static int segmentsIn(const QPolygonF& line, const std::vector<int>& meetsBefore,
                          const QRectF& box);

    const ChartInk& m_ink;
    double m_top, m_height;
    std::vector<std::vector<int>> m_meetsBefore;
};

// InkIn for many boxes over one ink, as tried round a corner or along a sloping line:
// each line's highest and lowest place over runs of its segments, so that a run wholly
// above or below a box is passed over whole.
class IndexedInk {
public:
    explicit IndexedInk(const ChartInk& ink);
    // As BandInk's.
    int in(const QRectF& box, int limit = std::numeric_limits<int>::max()) const;

private:
    // The lowest and highest y of each run of segments.
    using Spans = std::vector<std::pair<double, double>>;
    // Exact while below `most`.
    static int segmentsIn(const QPolygonF& line, const Spans& spans, const QRectF& box,
                          int most);

    int marksAndBoxesIn(const QRectF& box) const;

    const ChartInk& m_ink;
    std::vector<Spans> m_spans;   // the lines', then the guides'
    std::vector<QRectF> m_marks;  // by their left sides
    double m_widestMark = 0;
};

// A box placed, which of the sizes offered it has, and which of the places tried it is.
struct Placed {
    QRectF box;
    std::size_t size = 0;
    std::size_t place = 0;
};

// Of the plot's four corners, `inset` in, the box of one of `sizes` (the first
// preferred) covering the least ink; the top left, in the first size, where several
// tie.
Placed QuietestCorner(const QRectF& plot, const std::vector<QSizeF>& sizes, double inset,
                      const ChartInk& ink);

// A label of one of `sizes` (the first preferred) beside a line at `y(x)`, which may
// slope, inside the plot: just above or below it over the label's width, or up to two
// of its heights further off, at the place covering the least ink; nearer the line, in
// the first size, on the `above` side and towards the right where several tie. The
// place `likely` (the last one chosen) is counted first: it bounds the least, so that
// the others' counts stop sooner. Whatever it is, the same place is chosen.
Placed LabelBeside(const QRectF& plot, const std::vector<QSizeF>& sizes,
                   const std::function<double(double)>& y, bool above,
                   const ChartInk& ink, std::size_t likely = 0);
