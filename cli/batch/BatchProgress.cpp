#include "BatchProgress.h"

namespace rgr {

namespace {

constexpr auto kRedrawEvery = std::chrono::milliseconds(250);

// Characters, not bytes: the padding that wipes a line counts what the terminal shows.
std::size_t Characters(const std::string& utf8) {
  std::size_t n = 0;
  for (unsigned char c : utf8) n += (c & 0xC0) != 0x80;
  return n;
}

std::string TwoDigits(long long n) { return (n < 10 ? "0" : "") + std::to_string(n); }

}  // namespace

BatchProgress::BatchProgress(std::FILE* to, int total, bool shown)
    : to_(to), total_(total), shown_(shown), start_(std::chrono::steady_clock::now()), lastDrawn_(start_) {}

std::string BatchProgress::Text(int done, int total, std::chrono::seconds elapsed) {
  const long long s = elapsed.count();
  const std::string clock = s >= 3600 ? std::to_string(s / 3600) + ":" + TwoDigits(s / 60 % 60) + ":" + TwoDigits(s % 60)
                                      : std::to_string(s / 60) + ":" + TwoDigits(s % 60);
  return "вариантов: " + std::to_string(done) + " из " + std::to_string(total) + ", прошло " + clock;
}

void BatchProgress::Done(int variants) {
  done_ = variants;
  const auto now = std::chrono::steady_clock::now();
  if (!shown_ || (now - lastDrawn_ < kRedrawEvery && done_ < total_)) return;
  lastDrawn_ = now;
  Draw(Text(done_, total_, std::chrono::duration_cast<std::chrono::seconds>(now - start_)));
}

void BatchProgress::Clear() {
  if (drawn_ > 0) Draw({});
}

void BatchProgress::Finish() {
  if (!shown_) return;
  Draw(Text(done_, total_, std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start_)));
  std::fputs("\n", to_);
  drawn_ = 0;
}

// A terminal's own means only: a carriage return, and blanks over what was longer.
// What cannot be shown is not worth a failure: the results are written and checked apart.
void BatchProgress::Draw(const std::string& text) {
  const std::size_t length = Characters(text);
  std::string line = "\r" + text;
  if (drawn_ > length) line += std::string(drawn_ - length, ' ') + "\r" + text;
  std::fputs(line.c_str(), to_);
  std::fflush(to_);
  drawn_ = length;
}

}  // namespace rgr
