#include "computation/FunctionTable.h"

#include <gtest/gtest.h>

#include "Outcome.h"

#include <cfloat>
#include <cstdio>
#include <memory>
#include <string>

namespace rgr {
namespace {

// The run storage, each array a heap block of its own so that AddressSanitizer sees
// any write beyond one; all zero, as every run starts.
template <class T>
struct Boxed {
  T value{};
};

struct Storage {
  std::unique_ptr<Boxed<Table>> tableValues = std::make_unique<Boxed<Table>>();
  std::unique_ptr<Boxed<Table>> errorFlags = std::make_unique<Boxed<Table>>();
  std::unique_ptr<Boxed<Values>> argValues = std::make_unique<Boxed<Values>>();
  std::unique_ptr<Boxed<Values>> paramValues = std::make_unique<Boxed<Values>>();
  Table& TableValues = tableValues->value;
  Table& ErrorFlags = errorFlags->value;
  Values& ArgValues = argValues->value;
  Values& ParamValues = paramValues->value;
  int CountA = -7;

  void Run(int N, double An, double Ak, double Da, double Xn, double Dx, double I) {
    Tabulate(N, TableValues, ErrorFlags, An, Ak, Da, Xn, Dx, I, ArgValues, ParamValues, CountA);
  }
  double Value(int p, int j) const { return TableValues[p][j]; }
  double Flag(int p, int j) const { return ErrorFlags[p][j]; }
  double Arg(int j) const { return ArgValues[j]; }
  double Param(int p) const { return ParamValues[p]; }
  int WrittenValues() const {
    int n = 0;
    for (int p = 0; p < Capacity; ++p)
      for (int j = 0; j < Capacity; ++j) n += Value(p, j) != 0.0 || Flag(p, j) != 0.0;
    return n;
  }
  bool ArgsUntouched() const {
    for (double v : ArgValues)
      if (v != 0.0) return false;
    return true;
  }
};

TEST(Tabulate, TheWindowExample) {
  Storage s;
  s.Run(4, 1, 2, 0.5, 0.5, 0.5, 0x1.4cb80353e42e4p-2);
  ASSERT_EQ(s.CountA, 3);
  const double params[] = {1, 1.5, 2};
  const double args[] = {0.5, 1, 1.5, 2};
  // What the grid shows with six digits: -0.349038, 0.951056, 2.66354, 5.51321 and so on.
  const double values[3][4] = {
      {-0x1.656a5637f0edfp-2, 0x1.e6f0d7c0f08d3p-1, 0x1.54eec5542d7ecp+1, 0x1.60d87c32c07fap+2},
      {-0x1.a27766722ee17p-1, 0x1.941181932c704p-1, 0x1.1978de6318e36p+1, 0x1.22891007b0bfcp+2},
      {-0x1.6b294e0ea6befp+0, 0x1.60d87c32c07fap-1, 0x1.ea474b0cfa439p+0, 0x1.f95fc9bcac38fp+1}};
  for (int p = 0; p < 3; ++p) EXPECT_EQ(s.Param(p), params[p]);
  for (int j = 0; j < 4; ++j) EXPECT_EQ(s.Arg(j), args[j]);
  for (int p = 0; p < 3; ++p)
    for (int j = 0; j < 4; ++j) {
      EXPECT_EQ(Bits(s.Value(p, j)), Bits(values[p][j])) << p << "," << j;
      EXPECT_EQ(s.Flag(p, j), 0.0);
    }
  EXPECT_EQ(s.WrittenValues(), 12);
  EXPECT_EQ(s.Param(3), 0.0);
  EXPECT_EQ(s.Arg(4), 0.0);
}

struct ProgressionCase {
  const char* name;
  double An, Ak, Da;
  int CountA;
  double last;  // the last parameter value used
};

TEST(Tabulate, ParameterProgression) {
  const ProgressionCase cases[] = {
      // The eleventh accumulated value is 0.9999999999999999 and still within the bound.
      {"tenths up to one", 0, 1, 0.1, 11, 0x1.fffffffffffffp-1},
      {"fifths reach one exactly", 0, 1, 0.2, 6, 1.0},
      {"single value", 3, 3, 1, 1, 3.0},
      {"start above the bound", 2, 1, 0.5, 0, 0.0},
      {"start above the bound, negative step", 2, 1, -0.5, 0, 0.0},
      // Beyond the arrays' 20 values the progression stops instead of overrunning them.
      {"more than the capacity", 0, 100, 1, 20, 19.0},
      {"zero step never passes the bound", 0, 1, 0, 20, 0.0},
      {"negative step never passes the bound", 0, 1, -1, 20, -19.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Storage s;
    s.Run(2, c.An, c.Ak, c.Da, 0.5, 0.25, 0.3);
    EXPECT_EQ(s.CountA, c.CountA);
    if (c.CountA > 0) {
      EXPECT_EQ(Bits(s.Param(c.CountA - 1)), Bits(c.last));
    }
    EXPECT_EQ(s.WrittenValues(), 2 * c.CountA);
    EXPECT_EQ(s.ArgsUntouched(), c.CountA == 0);
  }
}

struct ValueCase {
  const char* name;
  double a, x, I;
  double value;
  double flag;
};

TEST(Tabulate, WhichFormulaAndErrorMarks) {
  const ValueCase cases[] = {
      {"below one: 4b - e^(ax)", 1, 0.5, 0, -0x1.a61298e1e069cp+0, 0.0},
      {"one exactly: x^3 / sqrt(ax + b^2)", 3, 1, 0, 0x1.279a74590331cp-1, 0.0},
      {"a*x + b^2 exactly zero is marked", -1, 1, 1, 0.0, 1.0},
      {"a*x + b^2 negative is marked", -4, 2, 1, 0.0, 1.0},
      // x^3 = 1e360 is beyond the double range but only the quotient is stored.
      {"extended range inside the expression", 1, 1e120, 0, 0x1.7e43c8800759bp+996, 0.0},
      // Products that are no doubles, kept in extended precision: a*x = 70.07 rounded to
      // double first would move e^(ax) by 8 units, x*x or b*b by one.
      {"a*x not a double", 100.1, 0.7, 0.3, -0x1.10693bce91d53p+101, 0.0},
      {"x*x and b*b not doubles", 0.02, 1.7, 0.3, 0x1.be76a3ea95968p+3, 0.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Storage s;
    s.Run(1, c.a, c.a, 1, c.x, 1, c.I);
    ASSERT_EQ(s.CountA, 1);
    EXPECT_EQ(Bits(s.Value(0, 0)), Bits(c.value));
    EXPECT_EQ(s.Flag(0, 0), c.flag);
  }
}

TEST(Tabulate, AccumulatedArgumentJustBelowOneUsesTheFirstFormula) {
  Storage s;
  s.Run(11, 1, 1, 1, 0, 0.1, 0);
  EXPECT_EQ(Bits(s.Arg(10)), Bits(0x1.fffffffffffffp-1));
  // -e^0.9999999999999999; the second formula would give about +1.
  EXPECT_EQ(Bits(s.Value(0, 10)), Bits(-0x1.5bf0a8b145769p+1));
}

// x + Dx and a + Da are stored as the x87 unit stores them: rounded to 64 bits, then to
// double. From 1, a step of 2^-53 + 2^-90 is 1 + 2^-53 to 64 bits, halfway between two
// doubles, and goes to the even one, 1 again; rounded once it would reach 1 + 2^-52.
TEST(Tabulate, StepsRoundTwiceAsTheUnitStoresThem) {
  constexpr double step = 0x1.0000000008p-53;
  Storage s;
  s.Run(2, 1, 1 + 0x1p-52, step, 1, step, 0.3);
  EXPECT_EQ(Bits(s.Arg(1)), Bits(1.0));
  // a never leaves 1, never passes Ak, and the progression stops at the capacity.
  EXPECT_EQ(s.CountA, Capacity);
  EXPECT_EQ(Bits(s.Param(Capacity - 1)), Bits(1.0));
}

TEST(Tabulate, ZeroStepRepeatsTheFirstArgument) {
  Storage s;
  s.Run(5, 1, 2, 1, 1.5, 0, 0.3);
  ASSERT_EQ(s.CountA, 2);
  for (int j = 0; j < 5; ++j) {
    EXPECT_EQ(s.Arg(j), 1.5);
    EXPECT_EQ(s.Value(1, j), s.Value(1, 0));
  }
}

TEST(Tabulate, NoArgumentsStillCountsParameters) {
  for (int N : {0, -3}) {
    SCOPED_TRACE(N);
    Storage s;
    s.Run(N, 1, 3, 1, 0.5, 0.5, 0.3);
    EXPECT_EQ(s.CountA, 3);
    EXPECT_EQ(s.Param(2), 3.0);
    EXPECT_EQ(s.WrittenValues(), 0);
    EXPECT_TRUE(s.ArgsUntouched());
  }
}

TEST(Tabulate, FullCapacityFillsEveryEntry) {
  Storage s;
  s.Run(Capacity, 1, 20, 1, 1, 1, 0.3);
  EXPECT_EQ(s.CountA, Capacity);
  EXPECT_EQ(s.WrittenValues(), Capacity * Capacity);
  EXPECT_EQ(s.Arg(Capacity - 1), 20.0);
}

TEST(Tabulate, MoreArgumentsThanTheArraysHoldIsRefusedBeforeAnyWrite) {
  Storage s;
  try {
    s.Run(21, 1, 2, 1, 0.5, 0.5, 0.3);
    FAIL() << "no error";
  } catch (const CapacityError& e) {
    EXPECT_STREQ(e.what(), "Кол-во зн. арг. N должно быть не больше 20");
  }
  EXPECT_EQ(s.CountA, -7);
  EXPECT_EQ(s.WrittenValues(), 0);
  EXPECT_TRUE(s.ArgsUntouched());
  EXPECT_EQ(s.Param(0), 0.0);
}

struct FaultCase {
  const char* name;
  int N;
  double An, Ak, Da, Xn, Dx, I;
  int writtenValues;   // entries written before the fault
  int writtenArgs;     // argument values written before the fault
  double firstParam;   // ParamValues[0] after the fault
};

// Each store that can overflow; CountA is never reached, so it keeps its sentinel.
TEST(Tabulate, OverflowStopsAtTheStore) {
  const FaultCase cases[] = {
      {"4b - e^(ax) beyond the double range", 3, 1000, 1000, 1, 0.5, 0.2, 0, 2, 3, 0.0},
      {"x^3 / sqrt(s) beyond the double range", 2, 1, 1, 1, 1e300, 1, 0, 0, 1, 0.0},
      {"x + Dx", 2, -1, -1, 1, 1e308, 1e308, 0, 1, 1, 0.0},
      {"a + Da", 0, 1e308, DBL_MAX, 1e308, 0, 0, 0, 0, 0, 1e308},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Storage s;
    try {
      s.Run(c.N, c.An, c.Ak, c.Da, c.Xn, c.Dx, c.I);
      ADD_FAILURE() << "no fault";
    } catch (const FloatingPointOverflow& e) {
      EXPECT_STREQ(e.what(), "Floating point overflow");
    }
    EXPECT_EQ(s.CountA, -7);
    EXPECT_EQ(s.WrittenValues(), c.writtenValues);
    int args = 0;
    for (double v : s.ArgValues) args += v != 0.0;
    EXPECT_EQ(args, c.writtenArgs);
    EXPECT_EQ(s.Param(0), c.firstParam);
  }
}

}  // namespace
}  // namespace rgr
