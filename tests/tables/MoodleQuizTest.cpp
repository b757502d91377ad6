// The Moodle question bank read back as Moodle reads it, an XML document: one
// numerical question a variant, each answer the integral its run computes, within half
// a unit of the shown integral's 10th digit or the relative tolerance given.
#include <gtest/gtest.h>

#include <QString>
#include <QXmlStreamReader>
#include <cmath>
#include <map>
#include <vector>

#include "classwork/handout/MakeVariants.h"
#include "tables/MoodleQuiz.h"
#include "run/RunCommand.h"

namespace rgr {
namespace {

// Each field is the element's text as read, so numbers are converted only in the tests; an element
// the bank lacks leaves its field empty.
struct Question {
  QString name, text, feedback, answer, tolerance;
};

// The questions keep the document's order, which is how the tests pair question i with variant i.
struct Bank {
  QString category;
  std::vector<Question> questions;
};

// The elements Moodle reads, by the path of their names under <question>.
Bank Read(const std::string& xml) {
  Bank bank;
  QXmlStreamReader r(QByteArray::fromStdString(xml));
  // The names of the elements now open, outermost first: a start tag pushes one and its end tag
  // pops it.
  QStringList path;
  while (!r.atEnd()) {
    r.readNext();
    if (r.isStartElement()) {
      path << r.name().toString();
      // The whole path must match, so only a numerical question directly under the root starts an
      // entry; one of another type adds none.
      if (path == QStringList{"quiz", "question"} && r.attributes().value("type") == u"numerical")
        bank.questions.emplace_back();
    } else if (r.isEndElement()) {
      path.removeLast();
    } else if (r.isCharacters() && !r.isWhitespace()) {
      // Dropping the first two names leaves the path inside the question:
      // quiz/question/answer/text becomes "answer/text".
      const QString at = path.mid(2).join('/'), text = r.text().toString();
      if (at == "category/text") bank.category = text;
      // The category can come before the first numerical question, when back() would have no
      // element to return.
      if (bank.questions.empty()) continue;
      Question& q = bank.questions.back();
      if (at == "name/text") q.name = text;
      if (at == "questiontext/text") q.text = text;
      if (at == "generalfeedback/text") q.feedback = text;
      if (at == "answer/text") q.answer = text;
      if (at == "answer/tolerance") q.tolerance = text;
    }
  }
  // A parse error also ends the loop, so without this check a malformed document would pass for a
  // shorter bank.
  EXPECT_FALSE(r.hasError()) << r.errorString().toStdString();
  return bank;
}

// The separator must be the one the variants were made with, here the comma.
RunRecord RunOf(const EntryTexts& entries) {
  RunSetup setup;
  setup.separator = u',';
  return RunCommand(entries, setup);
}

TEST(MoodleQuiz, EveryQuestionIsItsVariantsRun) {
  const std::vector<EntryTexts> variants = MakeVariants(12, 2026, u',');
  const Bank bank = Read(MoodleQuiz(variants, 2026, u',', 0));
  EXPECT_TRUE(bank.category.contains("2026")) << bank.category.toStdString();
  ASSERT_EQ(bank.questions.size(), variants.size());
  for (std::size_t i = 0; i < variants.size(); ++i) {
    const Question& q = bank.questions[i];
    const RunRecord run = RunOf(variants[i]);
    SCOPED_TRACE(q.name.toStdString());
    EXPECT_EQ(q.name, QString("Вариант %1").arg(i + 1));
    // Compared exactly: the answer's text must carry enough digits to give back the same double.
    EXPECT_EQ(q.answer.toDouble(), run.integralValue);
    const double tolerance = q.tolerance.toDouble();
    EXPECT_EQ(tolerance, TenthDigitTolerance(run.integralValue));
    // The window's ten digits are accepted, and one unit off in the tenth digit is not.
    const double shown = QString::fromStdU16String(run.integral).replace(',', '.').toDouble();
    EXPECT_LE(std::fabs(shown - run.integralValue), tolerance);
    // Twice the tolerance is one unit of the tenth digit: for 0.3249207039 the tolerance is 5e-11
    // and the step 1e-10.
    EXPECT_GT(std::fabs(shown + 2 * tolerance - run.integralValue), tolerance);
    EXPECT_TRUE(q.feedback.contains(QString::fromStdU16String(run.integral)));
    for (std::size_t e = 0; e < Entries.size(); ++e)
      EXPECT_TRUE(q.text.contains(QString::fromStdU16String(std::u16string(Entries[e].label)) + "</td><td>" +
                                  QString::fromStdU16String(variants[i][e])))
          << e;
  }
}

TEST(MoodleQuiz, ARelativeToleranceGiven) {
  const std::vector<EntryTexts> variants = MakeVariants(3, 7, u'.');
  // A nonzero last argument is the relative tolerance; the test above passes 0 and gets the
  // tenth-digit one.
  const Bank bank = Read(MoodleQuiz(variants, 7, u'.', 1e-6));
  ASSERT_EQ(bank.questions.size(), 3u);
  for (std::size_t i = 0; i < variants.size(); ++i) {
    RunSetup setup;
    setup.separator = u'.';
    const double I = RunCommand(variants[i], setup).integralValue;
    // The absolute value keeps the tolerance positive for a negative integral.
    EXPECT_EQ(bank.questions[i].tolerance.toDouble(), 1e-6 * std::fabs(I));
  }
}

// The name becomes part of the test's name, so it holds only letters, digits and underscores.
struct ToleranceCase {
  const char* name;
  double value, expected;
};
class TenthDigitTest : public testing::TestWithParam<ToleranceCase> {};
TEST_P(TenthDigitTest, HalfAUnitInTheTenthDigit) {
  EXPECT_EQ(TenthDigitTolerance(GetParam().value), GetParam().expected);
}
// The tenth digit stands nine places below the first: -13.33489612 begins at 10^1, so its tenth is
// at 10^-8, while 0.9999999999 begins at 10^-1 and ends at 10^-10. Zero has no first digit and
// gets 0.
INSTANTIATE_TEST_SUITE_P(
    Places, TenthDigitTest,
    testing::Values(ToleranceCase{"zero", 0, 0}, ToleranceCase{"minus_zero", -0.0, 0},
                    ToleranceCase{"one", 1, 0.5 * std::pow(10.0, -9)},
                    ToleranceCase{"just_below_one", 0.9999999999, 0.5 * std::pow(10.0, -10)},
                    ToleranceCase{"a_thousandth", 0.001, 0.5 * std::pow(10.0, -12)},
                    ToleranceCase{"the_example", 0.3249207039, 0.5 * std::pow(10.0, -10)},
                    ToleranceCase{"negative", -13.33489612, 0.5 * std::pow(10.0, -8)},
                    ToleranceCase{"large", 1e300, 0.5 * std::pow(10.0, 291)}),
    [](const testing::TestParamInfo<ToleranceCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rgr
