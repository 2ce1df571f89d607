#ifndef SELEX_EQUATION_H
#define SELEX_EQUATION_H

// The shape of a selectivity pattern. The class names the shape; the count
// is the shape's own number of parameters, which may differ from the rows
// the selectivity gives its parameter table.
class selex_equation
{
public:
    selex_equation();
    virtual ~selex_equation();

    int getNumParameters() const;
    void setNumParameters(int n);

    virtual double evaluate();

protected:
    explicit selex_equation(int count);

    int numParams;
};

class none : public selex_equation
{
public:
    none();
};

class simple_logistic : public selex_equation
{
public:
    simple_logistic();
};

class mirror_range : public selex_equation
{
public:
    mirror_range();
};

class linear_segments : public selex_equation
{
public:
    linear_segments();
};

class double_logistic : public selex_equation
{
public:
    double_logistic();
};

class simple_double_logistic : public selex_equation
{
public:
    simple_double_logistic();
};

class constant_for_range : public selex_equation
{
public:
    constant_for_range();
};

class each_age : public selex_equation
{
public:
    each_age();
};

class mirror : public selex_equation
{
public:
    mirror();
};

class coleraine : public selex_equation
{
public:
    coleraine();
};

class random_walk : public selex_equation
{
public:
    random_walk();
};

class double_normal_plateau : public selex_equation
{
public:
    double_normal_plateau();

protected:
    explicit double_normal_plateau(int count);
};

class double_normal_plateau_ends : public double_normal_plateau
{
public:
    double_normal_plateau_ends();
};

class exponent_logistic : public selex_equation
{
public:
    exponent_logistic();
};

class cubic_spline : public selex_equation
{
public:
    cubic_spline();
};

#endif // SELEX_EQUATION_H
