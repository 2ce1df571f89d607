/*
 * Fills and compares the four values of a record. The real is compared exactly, without a
 * tolerance, and set returns the record itself, so calls can be chained.
 */
#include "obs_point.h"

obs_point::obs_point(int first, int second, float value, int fourth)
    : first(first), second(second), value(value), fourth(fourth)
{
}

obs_point &obs_point::set(int first, int second, float value, int fourth)
{
    this->first = first;
    this->second = second;
    this->value = value;
    this->fourth = fourth;
    return *this;
}

bool obs_point::equals(int first, int second, float value, int fourth) const
{
    return this->first == first && this->second == second && this->value == value
        && this->fourth == fourth;
}
