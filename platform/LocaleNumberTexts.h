// The number texts as the window uses them: QString in and out, with the current
// decimal separator.
#pragma once

#include <QString>

namespace rgr::qt {

double ParseReal(const QString& text);
int ParseInteger(const QString& text);
QString RealText(double value, int P);
QString IntegerText(int value);

}  // namespace rgr::qt
