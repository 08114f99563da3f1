#pragma once

// What bench_window prints: single figures, and the middle and the tail of
// many.

#include <QTextStream>

#include <vector>

namespace telvora::ui::test {

/// The bench's standard output.
QTextStream& benchOut();

/// Prints "what: N ms", the mean of `repeats` when more than one.
void report(const char* what, qint64 nanoseconds, int repeats = 1);

/// The middle value; none of `values` may be missing.
double median(std::vector<double> values);

/// The value that `share` (0 to 1) of `values` do not exceed.
double percentile(std::vector<double> values, double share);

} // namespace telvora::ui::test
