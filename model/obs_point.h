#ifndef OBS_POINT_H
#define OBS_POINT_H

// A small observation record: two ints, a real and an int.
class obs_point
{
public:
    obs_point() = default;
    obs_point(int first, int second, float value, int fourth);

    obs_point &set(int first, int second, float value, int fourth);
    // NaN is never equal.
    bool equals(int first, int second, float value, int fourth) const;

    int getFirst() const { return first; }
    int getSecond() const { return second; }
    float getValue() const { return value; }
    int getFourth() const { return fourth; }

private:
    int first = 0;
    int second = 1;
    float value = 1.0f;
    int fourth = 1;
};

#endif // OBS_POINT_H
