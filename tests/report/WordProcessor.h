// LibreOffice as the word processor that opens a report: its program where its Writer
// is installed, else empty. LibreOffice's Calc alone, which the class files' tests take,
// opens no text document.
#pragma once

#include <QFile>
#include <QStandardPaths>
#include <QString>

inline QString LibreOfficeWriter() {
  const QString office = QStandardPaths::findExecutable("libreoffice");
  return !office.isEmpty() && QFile::exists("/usr/lib/libreoffice/program/libswlo.so") ? office : QString();
}
