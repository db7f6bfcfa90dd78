#pragma once

// An independent reference for Love's rod: a free-free rod of linear finite
// elements with stiffness E A / h, consistent mass rho A h / 6 and the lateral
// inertia rho nu^2 I_p / h of each element; its natural frequencies found by
// bisection on the count of eigenvalues below w^2, which is the count of negative
// pivots of K - w^2 M (Sylvester's law of inertia). It knows no dispersion formula.
struct LoveRod {
    double modulus;      // psi
    double massDensity;  // lbf sec^2/in^4
    double area;         // inch^2
    double polarMoment;  // inch^4
    double poissonRatio;
    double length;  // inch
};

// The n-th (from 1) natural frequency in Hz above the rigid motion.
double LoveRodNaturalFrequency(const LoveRod& rod, int n, int elements);
