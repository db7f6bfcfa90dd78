/*
 * Stores a band matrix row by row and solves it in place. Add and Fix fill it through At; Solve
 * overwrites it.
 */
#include "tests/calc/band_solve.h"

#include <algorithm>
#include <cmath>
#include <utility>

BandMatrix::BandMatrix(int size, int halfBandwidth)
    : size_(size),
      p_(halfBandwidth),
      band_(static_cast<std::size_t>(size) * (3 * halfBandwidth + 1)) {}

std::complex<double>& BandMatrix::At(int row, int column) {
    // A row holds p places left of the diagonal and 2p right of it: for p = 3, ten places with the
    // diagonal at 3. Indices outside the band are not checked.
    return band_[static_cast<std::size_t>(row) * (3 * p_ + 1) + (column - row + p_)];
}

void BandMatrix::Add(int row, int column, std::complex<double> value) {
    At(row, column) += value;
}

void BandMatrix::Fix(int index) {
    // Call after the last Add, which could refill the cleared entries.
    for (int j = std::max(0, index - p_); j <= std::min(size_ - 1, index + p_); ++j) {
        At(index, j) = 0;
        At(j, index) = 0;
    }
    At(index, index) = 1;
}

std::vector<std::complex<double>> BandMatrix::Solve(std::vector<std::complex<double>> b) {
    for (int k = 0; k < size_; ++k) {
        const int last = std::min(size_ - 1, k + p_);
        int pivot = k;
        for (int r = k + 1; r <= last; ++r) {
            if (std::abs(At(r, k)) > std::abs(At(pivot, k))) {
                pivot = r;
            }
        }
        // The pivot row may be k + p, whose own entries reach column k + 2p.
        const int right = std::min(size_ - 1, k + 2 * p_);
        if (pivot != k) {
            for (int j = k; j <= right; ++j) {
                std::swap(At(k, j), At(pivot, j));
            }
            std::swap(b[k], b[pivot]);
        }
        for (int i = k + 1; i <= last; ++i) {
            // A singular matrix would divide by zero here.
            const std::complex<double> factor = At(i, k) / At(k, k);
            for (int j = k; j <= right; ++j) {
                At(i, j) -= factor * At(k, j);
            }
            b[i] -= factor * b[k];
        }
    }
    for (int k = size_ - 1; k >= 0; --k) {
        for (int j = k + 1; j <= std::min(size_ - 1, k + 2 * p_); ++j) {
            b[k] -= At(k, j) * b[j];
        }
        b[k] /= At(k, k);
    }
    return b;
}
