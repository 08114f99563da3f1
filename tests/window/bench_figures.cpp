/*
 * Prints timings through one shared stream and reduces many of them to a median or percentile,
 * sorting a copy so that the caller's order stays.
 */
#include "bench_figures.h"

#include <QLatin1String>
#include <QString>

#include <algorithm>
#include <cmath>

namespace telvora::ui::test {

QTextStream& benchOut()
{
    static QTextStream out(stdout);
    return out;
}

void report(const char* what, qint64 nanoseconds, int repeats)
{
    benchOut() << QStringLiteral("%1: %2 ms")
                      .arg(QLatin1String(what), -44)
                      .arg(static_cast<double>(nanoseconds) / 1e6 / repeats, 0, 'f', 3);
    if (repeats > 1)
        benchOut() << QStringLiteral(" (mean of %1)").arg(repeats);
    benchOut() << Qt::endl;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    // An even count gives the upper middle: of 4 values, the third.
    return values[values.size() / 2];
}

double percentile(std::vector<double> values, double share)
{
    std::sort(values.begin(), values.end());
    // Ten values at 0.95 give rank 10, the largest; a share of 0 is raised to rank 1.
    const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(values.size())));
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

} // namespace telvora::ui::test
