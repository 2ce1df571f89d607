#ifndef QV_FECUNDITY_H
#define QV_FECUNDITY_H

#include <QStringList>

class parametermodel;

// Fecundity option, maturity and fecundity lines, and hermaphroditism.
class qv_fecundity
{
public:
    qv_fecundity();
    ~qv_fecundity();

    // Back to the state of a new object: options off, lines emptied.
    void reset();

    int getFecundityOption() const;
    void setFecundityOption(int option);

    // True for either direction of hermaphroditism (option 1 or -1).
    bool getHermaphroditism() const;
    // The option with its sign: 0 none, 1 female to male, -1 male to female.
    int getHermaphOption() const;
    void setHermaphroditism(int option);
    int getHermaphSeason() const;
    void setHermaphSeason(int season);
    int getHermaphMales() const;
    void setHermaphMales(int males);

    void setHermaphParam(int row, const QStringList &values);
    void setFecundityParam(int row, const QStringList &values);

    // "Hermaph_inflect_age", "Hermaph_std_dev", "Hermaph_asymp_rate".
    parametermodel *const hermaph_params;
    // "Mat50%", "Mat_slope", "Eggs/kg_inter", "Eggs/kg_slope_wt".
    parametermodel *const fecund_params;

private:
    qv_fecundity(const qv_fecundity &) = delete;
    qv_fecundity &operator=(const qv_fecundity &) = delete;

    int fec_option = 0;
    int hermaph_option = 0;
    int hermaph_season = 1;
    int hermaph_males = 0;
};

#endif // QV_FECUNDITY_H
