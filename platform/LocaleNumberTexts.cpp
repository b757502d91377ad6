/*
 * Thin QString adapters over the Qt-free number conversions; those for reals ask for the current
 * decimal separator on each call, those for integers need none.
 */
#include "LocaleNumberTexts.h"

#include <QStringView>

#include "DecimalSeparator.h"
#include "QtText.h"
#include "texts/NumberTexts.h"

namespace rgr::qt {

namespace {

// Borrows the string's own buffer, so the view must not outlive text.
std::u16string_view View(const QString& text) {
  return {reinterpret_cast<const char16_t*>(text.utf16()), std::size_t(text.size())};
}

}  // namespace

double ParseReal(const QString& text) { return rgr::ParseReal(View(text), DecimalSeparator()); }

int ParseInteger(const QString& text) { return rgr::ParseInteger(View(text)); }

QString RealText(double value, int P) { return Text(rgr::RealText(value, P, DecimalSeparator())); }

QString IntegerText(int value) { return Text(rgr::IntegerText(value)); }

}  // namespace rgr::qt
