// A handler's failure reaches the error reporter with the text the error box shows,
// whatever kind of exception carried it, and a handler that succeeds reports nothing.
#include "ui/handlers/Handler.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <stdexcept>

#include "computation/Errors.h"

namespace rgr {
namespace {

// Each failure is caught as const std::exception&, so ErrorMessage has only the dynamic type to
// tell the program's own UTF-16 texts from a library's what().
TEST(ErrorMessage, OwnMessagesExactlyOthersFromUtf8) {
  struct Case {
    const char* name;
    std::exception_ptr failure;
    QString message;
  };
  // The lone surrogate 0xD800 has no UTF-8 form, so its case passes only if the text reaches
  // QString without a trip through UTF-8.
  const Case cases[] = {
      {"our error in Russian", std::make_exception_ptr(CapacityError(u"Кол-во зн. арг. N")), "Кол-во зн. арг. N"},
      {"our error with a lone surrogate", std::make_exception_ptr(Error(std::u16string{u'\'', char16_t(0xD800), u'\''})),
       QString("'") + QChar(0xD800) + "'"},
      {"the overflow", std::make_exception_ptr(FloatingPointOverflow()), "Floating point overflow"},
      {"a library's error in UTF-8", std::make_exception_ptr(std::runtime_error("нет памяти")), "нет памяти"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      std::rethrow_exception(c.failure);
    } catch (const std::exception& e) {
      EXPECT_EQ(ErrorMessage(e), c.message);
    }
  }
}

TEST(Handler, ReportsAFailureInsteadOfThrowingIt) {
  QStringList reported;
  // The reporter holds a reference to the local list, so it is cleared before the test returns.
  SetErrorReporter([&](const QString& message) { reported << message; });
  int ran = 0;
  Handler([&] { ++ran; })();
  // The lambda takes no arguments, yet its handler is called with two: a handler accepts a
  // signal's arguments and drops them.
  EXPECT_NO_THROW(Handler([] { throw FloatingPointOverflow(); })(true, 3));
  EXPECT_NO_THROW(Handler([] { throw std::bad_alloc(); })());
  SetErrorReporter({});
  EXPECT_EQ(ran, 1);
  // Two entries for three calls: the successful one added nothing.
  EXPECT_EQ(reported, (QStringList{"Floating point overflow", std::bad_alloc().what()}));
}

}  // namespace
}  // namespace rgr
