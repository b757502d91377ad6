/*
 * Calls the module's function by name; when it reports failure, its output is dropped for an empty
 * array.
 */
#include "PdfAuthor.h"

#include "packages/PackagesModule.h"

namespace rgr {

QByteArray WithFacts(const QByteArray& pdf, const PdfFacts& facts) {
  QByteArray out;
  return Packaged<decltype(rgr_pdf_with_facts)>("rgr_pdf_with_facts")(pdf, facts, out) ? out : QByteArray();
}

}  // namespace rgr
