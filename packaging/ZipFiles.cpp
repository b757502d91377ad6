/*
 * Packs entries through the module's rgr_zip_files, turning its false into an empty array.
 */
#include "ZipFiles.h"

#include "packages/PackagesModule.h"

namespace rgr {

QByteArray ZipFiles(const QList<ZipEntry>& entries) {
  QByteArray out;
  return Packaged<decltype(rgr_zip_files)>("rgr_zip_files")(entries, out) ? out : QByteArray();
}

}  // namespace rgr
