// Reading a batch file's lines: what is a variant, what is skipped, what is a bad line.
#include "batchlines/BatchLines.h"

#include <gtest/gtest.h>

#include <string>

namespace rgr {
namespace {

const std::u16string kExample = u"0;1;0,001;20;0,5;0,5;4;1;2;0,5";

TEST(BatchLines, WhatEachLineIs) {
  struct Case {
    const char* name;
    std::u16string line;
    int number;
    BatchLine::Kind kind;
    std::u16string field0, field9;  // of a variant
  };
  const Case cases[] = {
      {"the example", kExample, 2, BatchLine::Variant, u"0", u"0,5"},
      {"tabs", u"0\t1\t0,001\t20\t0,5\t0,5\t4\t1\t2\t0,5", 2, BatchLine::Variant, u"0", u"0,5"},
      {"tabs and semicolons mixed", u"0\t1;0,001\t20;0,5;0,5;4;1;2;0,5", 2, BatchLine::Variant, u"0", u"0,5"},
      {"a line from Windows", kExample + u"\r", 3, BatchLine::Variant, u"0", u"0,5"},
      {"texts as they stand, blanks and all", u" 0 ;1;x;20;0,5;0,5;4;1;2; 0,5 ", 2, BatchLine::Variant, u" 0 ",
       u" 0,5 "},
      {"empty fields", u";;;;;;;;;", 2, BatchLine::Variant, u"", u""},
      {"header on the first line", u"C;D;Eps;Km;Xn;Dx;N;An;Ak;Da", 1, BatchLine::Skip, u"", u""},
      {"header with a byte order mark", u"\uFEFFC;D;Eps;Km;Xn;Dx;N;An;Ak;Da", 1, BatchLine::Skip, u"", u""},
      {"header-like line later is a variant", u"C;D;Eps;Km;Xn;Dx;N;An;Ak;Da", 2, BatchLine::Variant, u"C", u"Da"},
      {"a byte order mark before the first variant", u"\uFEFF" + kExample, 1, BatchLine::Variant, u"0", u"0,5"},
      {"a byte order mark later stays in the text", u"\uFEFF" + kExample, 2, BatchLine::Variant, u"\uFEFF0", u"0,5"},
      {"comment", u"# variant 7", 4, BatchLine::Skip, u"", u""},
      {"empty", u"", 4, BatchLine::Skip, u"", u""},
      {"empty from Windows", u"\r", 4, BatchLine::Skip, u"", u""},
      {"commas never separate", u"0,1,0.001,20,0.5,0.5,4,1,2,0.5", 2, BatchLine::Bad, u"", u""},
      {"nine fields", u"0;1;0,001;20;0,5;0,5;4;1;2", 2, BatchLine::Bad, u"", u""},
      {"eleven fields", kExample + u";", 2, BatchLine::Bad, u"", u""},
      {"blank line is one field", u"   ", 2, BatchLine::Bad, u"", u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const BatchLine read = ReadBatchLine(c.line, c.number);
    EXPECT_EQ(read.kind, c.kind);
    if (c.kind == BatchLine::Variant) {
      // ASSERT, not EXPECT: front() and back() below are undefined on an empty list.
      ASSERT_EQ(read.fields.size(), 10u);
      EXPECT_EQ(read.fields.front(), c.field0);
      EXPECT_EQ(read.fields.back(), c.field9);
    } else {
      EXPECT_TRUE(read.fields.empty());
    }
    // The message is there exactly when the line is bad; a variant and a skipped line leave it
    // empty.
    EXPECT_EQ(read.problem.empty(), c.kind != BatchLine::Bad);
  }
}

TEST(BatchLines, ABadLineIsToldWithItsNumberInRussian) {
  // Two semicolons make three fields, the count told at the end.
  EXPECT_EQ(ReadBatchLine(u"0;1;0,001", 12).problem, u"строка 12: нужно 10 полей через «;» или табуляцию, а их 3");
}

}  // namespace
}  // namespace rgr
