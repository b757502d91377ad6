// Writes a file whole or not at all. The bytes go through QSaveFile, so a failure at
// any point (no such folder, no write permission, a full disk) leaves an earlier file
// of that name as it was. A failure throws SaveError, whose message names the file and
// the reason in Russian (SaveReason.h), for the error box; so does a content that needs
// the program's module where it is missing (packages/PackagesModule.h).
#pragma once

#include <QString>
#include <functional>

#include "computation/Errors.h"

class QIODevice;

namespace rgr {

class SaveError : public Error {
 public:
  SaveError(const QString& path, const QString& reason);
};

// `write` puts the file's content into the device (in memory: a failure there is one of
// making the content) and returns false if it could not.
void SaveFile(const QString& path, const std::function<bool(QIODevice&)>& write);
void SaveFile(const QString& path, const QByteArray& content);

}  // namespace rgr
