/*
 * Supplies the parameter counts of the selectivity shapes: a shape's constructor hands a fixed
 * number to the base class, which stores it for getNumParameters(). Nothing is computed from the
 * count here, and evaluate() answers 0.0 for these shapes.
 */
#include "selex_equation.h"

selex_equation::selex_equation()
    : numParams(0)
{
}

selex_equation::selex_equation(int count)
    : numParams(count)
{
}

selex_equation::~selex_equation()
{
}

int selex_equation::getNumParameters() const
{
    return numParams;
}

// Replaces the count set by the constructor; the number is taken as it comes, with no range check.
void selex_equation::setNumParameters(int n)
{
    numParams = n;
}

// The editor only names the shapes; the model program evaluates them.
double selex_equation::evaluate()
{
    return 0.0;
}

none::none() : selex_equation(0) {}
simple_logistic::simple_logistic() : selex_equation(2) {}
mirror_range::mirror_range() : selex_equation(2) {}
linear_segments::linear_segments() : selex_equation(9) {}
double_logistic::double_logistic() : selex_equation(8) {}
simple_double_logistic::simple_double_logistic() : selex_equation(6) {}
constant_for_range::constant_for_range() : selex_equation(2) {}
each_age::each_age() : selex_equation(0) {}
mirror::mirror() : selex_equation(0) {}
coleraine::coleraine() : selex_equation(0) {}
random_walk::random_walk() : selex_equation(0) {}
double_normal_plateau::double_normal_plateau() : selex_equation(4) {}
double_normal_plateau::double_normal_plateau(int count) : selex_equation(count) {}
// Goes through the protected constructor of its parent, so the count is 6, not the parent's own 4.
double_normal_plateau_ends::double_normal_plateau_ends() : double_normal_plateau(6) {}
exponent_logistic::exponent_logistic() : selex_equation(3) {}
cubic_spline::cubic_spline() : selex_equation(9) {}
