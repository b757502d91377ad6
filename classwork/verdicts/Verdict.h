// Whether a student's answer to a variant is the window's: the integral as the window
// shows it, or, for a variant that ends in a box instead, the box's text. The answer is
// read as a student writes it (either decimal mark); it is right when it names the same
// number as the shown text, or one within a relative tolerance when one is given.
#pragma once

#include <string>

#include "classwork/variants/VariantsFile.h"
#include "run/RunRecord.h"

namespace rgr {

struct Verdict {
  enum Kind {
    Right,
    Wrong,        // a number, not the shown one
    NotANumber,   // an answer that is no number
    NoAnswer,     // nothing where a number was due
    BoxInstead,   // the variant ends in a box, and the answer is not its text
    NotComputed,  // the variant was given up before its integral was found
  } kind = NoAnswer;
  bool error = false;         // for BoxInstead: the box is the error box
  std::u16string expected;    // the integral's text, or the box's
  std::u16string given;       // what the student wrote: the answer, or the message
  long double difference = 0;  // relative, for Right and Wrong
};

// `tolerance` 0 asks for the very number shown.
Verdict Judge(const Variant& variant, const RunRecord& run, double tolerance);

// The verdict in a few words ("верно"; "неверно: ожидалось 0,5, дано 0,6, ...").
std::u16string VerdictText(const Verdict& verdict, char16_t separator);

// The verdict's kind as one word, for a table: "верно", "неверно", "не число", "нет ответа",
// "ошибка", "сообщение", "не досчитан".
std::u16string VerdictWord(const Verdict& verdict);

// The variant as a teacher names it: its id and name, or its line.
std::u16string VariantLabel(const Variant& variant);

}  // namespace rgr
