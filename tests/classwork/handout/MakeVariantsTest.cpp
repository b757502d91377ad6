// The variants a teacher hands out: each one, run again as a student's window would run
// it, finds its integral and fills its table without an Err; none repeats another; a
// seed re-makes the same file anywhere; the texts read back with their own separator.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <set>
#include <stdexcept>

#include "classwork/handout/MakeVariants.h"
#include "computation/Errors.h"
#include "run/RunCommand.h"
#include "texts/NumberTexts.h"

namespace rgr {
namespace {

enum Field { C, D, Eps, Km, Xn, Dx, N, An, Ak, Da };
constexpr Field kRealFields[] = {C, D, Eps, Xn, Dx, An, Ak, Da};
constexpr std::uint64_t kSeed = 20240901;

std::string Line(const EntryTexts& variant) { return VariantsFileText({variant}); }

// The most a teacher can ask for, made once: every check below holds for each of them.
const std::vector<EntryTexts>& MostVariants() {
  static const std::vector<EntryTexts> variants = MakeVariants(kMostVariants, kSeed, u',');
  return variants;
}

TEST(MakeVariants, MakesAsManyAsAskedAllDistinct) {
  EXPECT_EQ(MakeVariants(1, kSeed, u',').size(), 1u);
  const std::vector<EntryTexts>& variants = MostVariants();
  ASSERT_EQ(variants.size(), std::size_t(kMostVariants));
  EXPECT_EQ(std::set<EntryTexts>(variants.begin(), variants.end()).size(), variants.size());
}

TEST(MakeVariants, EachRunsCleanlyWhenRunAgain) {
  RunSetup setup;
  setup.separator = u',';
  for (const EntryTexts& variant : MostVariants()) {
    SCOPED_TRACE(Line(variant));
    const RunRecord run = RunCommand(variant, setup);
    ASSERT_EQ(run.ending, RunRecord::Ending::Found);
    EXPECT_GE(run.foundPass, 3);
    const RunTable& table = *run.table;
    ASSERT_GE(table.CountA, 2);
    ASSERT_LE(table.CountA, 4);
    // What the student reads as the last parameter value is the last one computed.
    EXPECT_NEAR(table.ParamValues[table.CountA - 1], ParseReal(variant[Ak], u','), 1e-9);
    for (int p = 0; p < table.CountA; ++p)
      for (int j = 0; j < table.N; ++j) EXPECT_EQ(table.ErrorFlags[p][j], 0.0) << "a = " << p << ", x = " << j;
    for (const auto& row : run.Grid(20, true))
      for (const std::u16string& cell : row) EXPECT_NE(cell, u"Err");
  }
}

// A drawn zero is written "0", as a course writes it: never "-0" nor "-0,0", which a
// spreadsheet would keep as a negative zero and a student would copy.
TEST(MakeVariants, AZeroIsWrittenWithoutASign) {
  int zeros = 0;
  for (const EntryTexts& variant : MostVariants())
    for (const Field field : kRealFields) {
      const std::u16string& text = variant[field];
      const double value = ParseReal(text, u',');
      if (value != 0) continue;
      ++zeros;
      EXPECT_EQ(text, u"0") << Line(variant);
      EXPECT_FALSE(std::signbit(value)) << Line(variant);
    }
  EXPECT_GT(zeros, 0) << "no zero drawn: the case is not tried";
}

// Short decimals of a course's kind, within the ranges that keep a run quick and the
// grid's twenty rows enough.
TEST(MakeVariants, KeepToACoursesValues) {
  const std::set<std::u16string> tolerances{u"0,01", u"0,001", u"0,0001"};
  const std::set<std::u16string> steps{u"0,1", u"0,2", u"0,25", u"0,5"};
  for (const EntryTexts& variant : MostVariants()) {
    SCOPED_TRACE(Line(variant));
    const double lower = ParseReal(variant[C], u','), upper = ParseReal(variant[D], u',');
    EXPECT_LT(lower, upper);
    EXPECT_GE(lower, -0.5);
    EXPECT_LE(upper, 3.0);
    EXPECT_TRUE(tolerances.contains(variant[Eps]));
    EXPECT_TRUE(steps.contains(variant[Dx]));
    EXPECT_GE(ParseInteger(variant[Km]), 10);
    EXPECT_LE(ParseInteger(variant[Km]), 25);
    EXPECT_GE(ParseInteger(variant[N]), 5);
    EXPECT_LE(ParseInteger(variant[N]), 15);
    for (Field f : kRealFields) {
      if (f == Eps) continue;
      const std::size_t separator = variant[f].find(u',');
      if (separator != std::u16string::npos) {
        EXPECT_LE(variant[f].size() - separator - 1, 2u) << "field " << f;
      }
    }
  }
}

TEST(MakeVariants, ASeedMakesTheSameFileAgainAndOthersDiffer) {
  const std::string file = VariantsFileText(MakeVariants(30, kSeed, u','));
  EXPECT_EQ(VariantsFileText(MakeVariants(30, kSeed, u',')), file);
  std::set<std::string> files{file};
  for (std::uint64_t seed : {std::uint64_t{0}, std::uint64_t{1}, kSeed + 1, UINT64_MAX})
    EXPECT_TRUE(files.insert(VariantsFileText(MakeVariants(30, seed, u','))).second) << "seed " << seed;
}

// Handing out a few more later re-makes the first ones as they were.
TEST(MakeVariants, FewerAreTheFirstOfMore) {
  const std::vector<EntryTexts> more = MakeVariants(30, kSeed, u',');
  const std::vector<EntryTexts> fewer = MakeVariants(10, kSeed, u',');
  EXPECT_TRUE(std::equal(fewer.begin(), fewer.end(), more.begin()));
}

// Pins the generator and the ranges: a change to either would make a seed written on a
// handed-out file give other variants.
TEST(MakeVariants, ASeedGivesTheVariantsItAlwaysGave) {
  EXPECT_EQ(VariantsFileText(MakeVariants(3, 1, u',')),
            "Вариант;C;D;Eps;Km;Xn;Dx;N;An;Ak;Da\n"
            "1;0,5;1,4;0,0001;13;0,4;0,2;12;1,1;2,6;0,5\n"
            "2;1,8;2,8;0,0001;21;0,7;0,25;7;-0,5;-0,2;0,1\n"
            "3;1,7;2,2;0,0001;23;0,6;0,25;14;-1;-0,9;0,1\n");
}

struct Limit {
  const char* name;
  int count;
};

class CountOutOfRange : public testing::TestWithParam<Limit> {};

TEST_P(CountOutOfRange, IsRefused) { EXPECT_THROW(MakeVariants(GetParam().count, kSeed, u','), std::invalid_argument); }

INSTANTIATE_TEST_SUITE_P(MakeVariants, CountOutOfRange,
                         testing::Values(Limit{"Zero", 0}, Limit{"Negative", -1}, Limit{"Smallest", INT_MIN},
                                         Limit{"OneTooMany", kMostVariants + 1}, Limit{"Largest", INT_MAX}),
                         [](const auto& info) { return std::string(info.param.name); });

struct Separators {
  const char* name;
  char16_t own, other;
};

class VariantSeparator : public testing::TestWithParam<Separators> {};

// A real with a fraction reads back with the separator it was made with and is refused
// with the other, so a file made for one locale cannot pass unnoticed in another.
TEST_P(VariantSeparator, TextsReadBackWithTheirOwnSeparatorOnly) {
  const Separators s = GetParam();
  for (const EntryTexts& variant : MakeVariants(30, kSeed, s.own)) {
    SCOPED_TRACE(Line(variant));
    EXPECT_NO_THROW(ParseInteger(variant[Km]));
    EXPECT_NO_THROW(ParseInteger(variant[N]));
    for (Field f : kRealFields) {
      EXPECT_NO_THROW(ParseReal(variant[f], s.own)) << "field " << f;
      EXPECT_EQ(variant[f].find(s.other), std::u16string::npos) << "field " << f;
      if (variant[f].find(s.own) != std::u16string::npos) {
        EXPECT_THROW(ParseReal(variant[f], s.other), ConversionError) << "field " << f;
      }
    }
    EXPECT_NE(variant[Eps].find(s.own), std::u16string::npos);
  }
}

// The separator is the only thing a locale changes.
TEST_P(VariantSeparator, ChangesNothingElse) {
  const Separators s = GetParam();
  std::vector<EntryTexts> expected = MakeVariants(30, kSeed, s.other);
  for (EntryTexts& variant : expected)
    for (std::u16string& text : variant) std::replace(text.begin(), text.end(), s.other, s.own);
  EXPECT_EQ(MakeVariants(30, kSeed, s.own), expected);
}

INSTANTIATE_TEST_SUITE_P(MakeVariants, VariantSeparator,
                         testing::Values(Separators{"Comma", u',', u'.'}, Separators{"Point", u'.', u','}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rgr
