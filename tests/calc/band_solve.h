#pragma once

#include <complex>
#include <vector>

// A complex banded matrix of half-bandwidth p, solved by Gaussian elimination with
// partial pivoting (which widens the upper band to 2p): the finite-element models'
// dynamic stiffness, indefinite between resonances.
class BandMatrix {
public:
    BandMatrix(int size, int halfBandwidth);

    void Add(int row, int column, std::complex<double> value);
    // Fixes a degree of freedom at zero: its row and column cleared, 1 on the diagonal.
    void Fix(int index);
    // Consumes the matrix.
    std::vector<std::complex<double>> Solve(std::vector<std::complex<double>> rhs);

private:
    std::complex<double>& At(int row, int column);

    int size_, p_;
    std::vector<std::complex<double>> band_;
};
