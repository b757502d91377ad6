// How far a long batch has come, on a terminal: the variants done, their total and the
// time since it began, redrawn in place at most four times a second. Where standard
// error is no terminal (a file, a pipe, a test) it shows nothing: a log gains no lines.
#pragma once

#include <chrono>
#include <cstdio>
#include <string>

namespace rgr {

class BatchProgress {
 public:
  // Shown only when `shown`; the command line asks whether `to` is a terminal.
  BatchProgress(std::FILE* to, int total, bool shown);

  void Done(int variants);
  // Takes the line away before other text goes to the terminal, so the two never mix.
  void Clear();
  // The last count stays on its own line.
  void Finish();

  // "вариантов: 12 из 30, прошло 0:05"; over an hour "1:02:05".
  static std::string Text(int done, int total, std::chrono::seconds elapsed);

 private:
  void Draw(const std::string& text);

  std::FILE* to_;
  int total_;
  bool shown_;
  int done_ = 0;
  std::size_t drawn_ = 0;  // the characters on the line now
  std::chrono::steady_clock::time_point start_, lastDrawn_;
};

}  // namespace rgr
