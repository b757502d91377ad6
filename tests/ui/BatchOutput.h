// The batch mode run on lines given as bytes, as --batch runs a file: what it writes to
// standard output and to standard error, and its exit code.
#pragma once

#include <QByteArray>
#include <cstdio>

#include "cli/batch/BatchRun.h"

struct BatchOutput {
  QByteArray out, err;
  int code;
};

inline BatchOutput Batch(const QByteArray& input, const rgr::BatchSettings& settings) {
  std::FILE* out = std::tmpfile();
  std::FILE* err = std::tmpfile();
  const int code = rgr::RunBatch({input.constData(), std::size_t(input.size())}, out, err, settings);
  auto read = [](std::FILE* f) {
    QByteArray bytes(int(std::ftell(f)), '\0');
    std::rewind(f);
    bytes.resize(int(std::fread(bytes.data(), 1, std::size_t(bytes.size()), f)));
    std::fclose(f);
    return bytes;
  };
  return {read(out), read(err), code};
}

inline BatchOutput Batch(const QByteArray& input, rgr::BatchFormat format, const rgr::BatchReports& reports = {}) {
  rgr::BatchSettings settings;
  settings.format = format;
  settings.reports = reports;
  return Batch(input, settings);
}
