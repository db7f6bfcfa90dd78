#pragma once

// An independent reference for a rectangle's Saint-Venant torsion constant: Prandtl's
// stress function, laplacian(phi) = -2 with phi = 0 on the edge, by five-point finite
// differences on a square grid (`cells` along the shorter side) solved by conjugate
// gradients; J_T = 2 * integral of phi. Its error falls as h^2, and two grids h and h/2
// give the extrapolated (4 J(h/2) - J(h)) / 3.
double PrandtlTorsionConstant(double width, double height, int cells);
double ExtrapolatedPrandtlTorsionConstant(double width, double height, int cells);
