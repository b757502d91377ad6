// A place kept from an earlier session is put back only where the screen can hold it,
// in a plain window and in the teacher's window.
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include "ui/Application.h"
#include "ui/KeptGeometry.h"
#include "ui/settings/ProgramSettings.h"
#include "ui/teacher/TeacherWindow.h"

namespace {

QRect Room() { return QGuiApplication::primaryScreen()->availableGeometry(); }

QByteArray SavedAt(const QRect& geometry) {
  QWidget window;
  window.setGeometry(geometry);
  return window.saveGeometry();
}

}  // namespace

class KeptGeometryTest : public QObject {
  Q_OBJECT

 private slots:
  // `saved` in the screen's available area's terms: its size added to the area's, and
  // where a restored window is expected, or an empty one where the saved place is ignored.
  void aPlaceIsKeptOnlyWhereTheScreenHoldsIt_data() {
    QTest::addColumn<QRect>("saved");
    QTest::addColumn<QRect>("restored");
    const QRect room = Room();
    const QRect inside(room.topLeft() + QPoint(40, 30), QSize(500, 300));
    QTest::newRow("within the screen") << inside << inside;
    QTest::newRow("as large as the screen") << room << room;
    QTest::newRow("a pixel wider than the screen") << QRect(room.topLeft(), room.size() + QSize(1, 0)) << QRect();
    QTest::newRow("a pixel taller than the screen") << QRect(room.topLeft(), room.size() + QSize(0, 1)) << QRect();
    QTest::newRow("thousands of pixels wide") << QRect(room.topLeft(), QSize(38167, 400)) << QRect();
    QTest::newRow("past the right and bottom edges")
        << QRect(room.bottomRight() - QPoint(100, 50), QSize(500, 300))
        << QRect(room.bottomRight() + QPoint(1, 1) - QPoint(500, 300), QSize(500, 300));
    QTest::newRow("past the left and top edges") << QRect(room.topLeft() - QPoint(700, 900), QSize(500, 300))
                                                 << QRect(room.topLeft(), QSize(500, 300));
    QTest::newRow("as wide as the screen and past its right edge")
        << QRect(room.topLeft() + QPoint(1, 0), QSize(room.width(), 300))
        << QRect(room.topLeft(), QSize(room.width(), 300));
  }
  void aPlaceIsKeptOnlyWhereTheScreenHoldsIt() {
    QFETCH(QRect, saved);
    QFETCH(QRect, restored);
    QWidget window;
    const QRect before(10, 10, 200, 100);
    window.setGeometry(before);
    QCOMPARE(rgr::RestoreWithinScreen(window, SavedAt(saved)), restored.isValid());
    QCOMPARE(window.geometry(), restored.isValid() ? restored : before);
  }

  void nothingUsableSavedLeavesTheWindowAsItWas_data() {
    QTest::addColumn<QByteArray>("saved");
    QTest::newRow("nothing") << QByteArray();
    QTest::newRow("other bytes") << QByteArray("not a window's place at all");
    QTest::newRow("cut short") << SavedAt(QRect(40, 30, 500, 300)).left(12);
  }
  void nothingUsableSavedLeavesTheWindowAsItWas() {
    QFETCH(QByteArray, saved);
    QWidget window;
    const QRect before(10, 10, 200, 100);
    window.setGeometry(before);
    QVERIFY(!rgr::RestoreWithinScreen(window, saved));
    QCOMPARE(window.geometry(), before);
  }

  // The teacher's window keeps a place the screen holds, and opens at its first size
  // where what was kept is larger than the screen.
  void theTeachersWindowKeepsOnlyAPlaceTheScreenHolds() {
    const QRect room = Room();
    const auto opened = [](const QRect& saved) {
      rgr::ProgramSettings()->setValue(QStringLiteral("teacher/geometry"), SavedAt(saved));
      return rgr::TeacherWindow([](const auto&) {}).geometry();
    };
    QCOMPARE(opened(room), room);
    const QRect first = opened(QRect(room.topLeft(), room.size() + QSize(1, 0)));
    QVERIFY(room.contains(QRect(room.topLeft(), first.size())));
    QVERIFY(first.width() < room.width());
    const QRect inside(room.topLeft() + QPoint(40, 30), QSize(500, 300));
    QCOMPARE(opened(inside), inside);
    rgr::ProgramSettings()->remove(QStringLiteral("teacher/geometry"));
  }
};

int main(int argc, char* argv[]) {
  rgr::Application application(argc, argv);
  KeptGeometryTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "KeptGeometryTest.moc"
