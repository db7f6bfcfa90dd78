/*
 * Solves the grid equations by conjugate gradients without storing a matrix.
 * PrandtlTorsionConstant gets each matrix product from Apply and its step lengths from Dot, then
 * sums the converged phi; the extrapolated version runs that solve on two grids and combines them.
 */
#include "tests/calc/prandtl.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The negated five-point laplacian times h^2 on nx by ny interior nodes, phi = 0
// outside.
void Apply(const std::vector<double>& x, std::vector<double>& y, int nx, int ny) {
    // Needs y already sized to nx * ny and distinct from x, since neighbours are read after
    // earlier entries of y are written.
    for (int j = 0; j < ny; ++j) {
        for (int i = 0; i < nx; ++i) {
            const auto at = [&](int a, int b) {
                return (a < 0 || b < 0 || a >= nx || b >= ny) ? 0.0 : x[b * nx + a];
            };
            y[j * nx + i] =
                4 * at(i, j) - at(i - 1, j) - at(i + 1, j) - at(i, j - 1) - at(i, j + 1);
        }
    }
}

double Dot(const std::vector<double>& a, const std::vector<double>& b) {
    double sum = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        sum += a[i] * b[i];
    }
    return sum;
}

}  // namespace

double PrandtlTorsionConstant(double width, double height, int cells) {
    // The longer side is rounded to whole cells, so side ratios that do not fit the grid shift the
    // rectangle slightly. With cells = 1 there are no interior nodes and the result is 0.
    const double h = std::min(width, height) / cells;
    const int nx = static_cast<int>(std::lround(width / h)) - 1;
    const int ny = static_cast<int>(std::lround(height / h)) - 1;
    const std::size_t n = static_cast<std::size_t>(nx) * ny;
    // Starting from phi = 0, the residual is the right-hand side itself, 2 h^2. A unit square with
    // cells = 2 has one node: 4 phi = 0.5, phi = 0.125, J = 2 * 0.125 * 0.25 = 0.0625.
    std::vector<double> phi(n, 0.0), residual(n, 2 * h * h), direction = residual,
                                                             product(n);
    double rr = Dot(residual, residual);
    // rr is the squared residual norm, compared with an absolute limit; stopping there also keeps
    // rr / Dot from becoming 0 / 0.
    for (std::size_t iteration = 0; iteration < 4 * n && rr > 1e-30; ++iteration) {
        Apply(direction, product, nx, ny);
        const double alpha = rr / Dot(direction, product);
        for (std::size_t i = 0; i < n; ++i) {
            phi[i] += alpha * direction[i];
            residual[i] -= alpha * product[i];
        }
        const double next = Dot(residual, residual);
        for (std::size_t i = 0; i < n; ++i) {
            // Uses the old rr, so rr is replaced only after this loop.
            direction[i] = residual[i] + next / rr * direction[i];
        }
        rr = next;
    }
    double sum = 0;
    for (const double value : phi) {
        sum += value;
    }
    return 2 * sum * h * h;
}

double ExtrapolatedPrandtlTorsionConstant(double width, double height, int cells) {
    const double coarse = PrandtlTorsionConstant(width, height, cells);
    const double fine = PrandtlTorsionConstant(width, height, 2 * cells);
    return (4 * fine - coarse) / 3;
}
