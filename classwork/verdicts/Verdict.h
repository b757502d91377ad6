// Whether a student's answer to a variant is the window's: the integral as the window
// shows it, or, for a variant that ends in a box instead, the box's text. The answer is
// read as a student types it (Answer.h); it is right when it names the shown number,
// or gives more digits than the window and all of them right for the computed double,
// or lies within a relative tolerance of that double when one is given.
#pragma once

#include <string>

#include "SeparatorHint.h"
#include "classwork/variants/VariantsFile.h"
#include "run/RunRecord.h"

namespace rgr {

struct Verdict {
  enum Kind {
    Right,
    Wrong,        // a number, not the shown one
    Short,        // right as far as it goes, with fewer digits than the window shows
    NotANumber,   // an answer that is no number
    NoAnswer,     // nothing where a number was due
    BoxInstead,   // the variant ends in a box, and the answer is not its text
    NotComputed,  // the variant was given up before its integral was found
    Unchecked,    // the file's own number was refused for its decimal mark: the teacher's slip
  } kind = NoAnswer;
  bool error = false;         // for BoxInstead: the box is the error box
  std::u16string expected;    // the integral's text, or the box's
  std::u16string given;       // what the student wrote: the answer, or the message
  long double difference = 0;  // relative to the computed double, where the answer is a number
  int givenDigits = 0, shownDigits = 0;  // significant ones, for Short
  bool tolerated = false;     // Right only within the tolerance
  std::u16string slip;        // for Unchecked: the line, the field and the mark, or the unreadable cell
  SlipRemedy remedy = SlipRemedy::Option;  // whose remedies the reason names: the command line's or the window's
};

// `tolerance` 0 asks for the very number shown; `remedy` is the one an unchecked
// verdict's slip names, and says where a near answer's tolerance is set. A variant
// whose answer's cell could not be read is unchecked, with that reason.
Verdict Judge(const Variant& variant, const RunRecord& run, double tolerance, SlipRemedy remedy = SlipRemedy::Option);

// The verdict in a few words ("верно"; "неверно: ожидалось 0,5, дано 0,6, ...").
std::u16string VerdictText(const Verdict& verdict, char16_t separator);

// The verdict as its text begins, for a table: "верно", "неверно" or "не проверен".
std::u16string VerdictWord(const Verdict& verdict);
// The rest of its text: what was wrong, or why it was not checked; empty where nothing is.
std::u16string VerdictReason(const Verdict& verdict, char16_t separator);

// Whether the batch counts it apart from the right and the wrong ones.
bool Unchecked(const Verdict& verdict);

// A relative difference in one form throughout: three significant digits in scientific
// form ("2,05E-5"), "0" for none, "∞" for an infinite one.
std::u16string DifferenceText(long double difference, char16_t separator);

// The variant as a teacher names it: its id and name, or its line.
std::u16string VariantLabel(const Variant& variant);

}  // namespace rgr
