// A class's reports written side by side: each the very bytes the application's thread
// writes, taken back in the order started whatever order they end in, a failure thrown
// where its task is taken, and dropped tasks never started while those being written
// finish.
#include <QApplication>
#include <QBuffer>
#include <QRegularExpression>
#include <QTest>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "computation/UsableCores.h"
#include "platform/SaveFile.h"
#include "report/Report.h"
#include "report/ReportTasks.h"
#include "ReportRuns.h"

namespace {

// A package's entries, names and contents, in its order; a PDF as it is.
QByteArray Unpacked(const QByteArray& bytes) {
  QBuffer buffer;
  buffer.setData(bytes);
  QuaZip zip(&buffer);
  if (!zip.open(QuaZip::mdUnzip)) return bytes;
  QByteArray entries;
  for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
    QuaZipFile file(&zip);
    file.open(QIODevice::ReadOnly);
    entries += zip.getCurrentFileName().toUtf8() + '\n' + file.readAll() + '\n';
  }
  return entries;
}

// What may differ between two reports of the same run: the second they were made in,
// the tags Qt's PDF writer gives its font subsets (from its thread's font cache), and
// the PDF's identifier made from both.
QString Comparable(const QByteArray& bytes) {
  return QString::fromLatin1(Unpacked(bytes))
      .replace(QRegularExpression(QStringLiteral("D:\\d{14}")), QStringLiteral("D:"))
      .replace(QRegularExpression(QStringLiteral("\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d")), QStringLiteral("T"))
      .replace(QRegularExpression(QStringLiteral("/FontName /[A-Z]{6}\\+")), QStringLiteral("/FontName /"))
      .replace(QRegularExpression(QStringLiteral("/ID \\[<[0-9a-f]+><[0-9a-f]+>\\]")), QStringLiteral("/ID"));
}

class ReportTasksTest : public QObject {
  Q_OBJECT

 private slots:
  void sameBytesAsOnTheApplicationsThread_data() {
    QTest::addColumn<rgr::ReportFormat>("format");
    QTest::newRow("pdf") << rgr::ReportFormat::Pdf;
    QTest::newRow("odt") << rgr::ReportFormat::Odt;
    QTest::newRow("docx") << rgr::ReportFormat::Docx;
  }
  // Several at once, so that their plots (widgets, drawn on the application's thread)
  // and their text layouts run side by side.
  void sameBytesAsOnTheApplicationsThread() {
    QFETCH(rgr::ReportFormat, format);
    const rgr::RunRecord run = Run(Entries(Example()));
    rgr::TitleBlock student;
    student.author = "Иванова А. Б.";
    const QByteArray here = rgr::ReportIn(format, {student, run});
    QVERIFY(!here.isEmpty());
    std::vector<QByteArray> written(6);
    rgr::ReportTasks tasks;
    for (QByteArray& into : written)
      tasks.Start([&into, &student, &run, format] { into = rgr::ReportIn(format, {student, run}); });
    while (tasks.Pending() > 0) QVERIFY(tasks.TakeOldest());
    for (const QByteArray& bytes : written) QCOMPARE(Comparable(bytes), Comparable(here));
  }

  // The first task ends last: taking it waits for it, not for the first to end.
  void takenInTheOrderStarted() {
    rgr::ReportTasks tasks;
    constexpr int kTasks = 5;
    std::vector<std::atomic<bool>> ended(kTasks);
    for (int i = 0; i < kTasks; ++i)
      tasks.Start([i, &ended] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20 * (kTasks - i)));
        ended[std::size_t(i)] = true;
      });
    QVERIFY(!tasks.OldestEnded());
    for (int i = 0; i < kTasks; ++i) {
      QVERIFY(tasks.TakeOldest());
      QVERIFY2(ended[std::size_t(i)], qPrintable(QString::number(i)));
    }
    QCOMPARE(tasks.Pending(), 0);
    QVERIFY(!tasks.OldestEnded());
  }

  void failureThrownWhereItsTaskIsTaken() {
    rgr::ReportTasks tasks;
    tasks.Start([] {});
    const rgr::SaveError full(QStringLiteral("a.pdf"), QStringLiteral("на диске нет места"));
    tasks.Start([full] { throw full; });
    tasks.Start([] {});
    QVERIFY(tasks.TakeOldest());
    bool thrown = false;
    try {
      tasks.TakeOldest();
    } catch (const rgr::SaveError& e) {
      thrown = e.Message() == full.Message();
    }
    QVERIFY(thrown);
    QVERIFY(tasks.TakeOldest());
  }

  // Every thread holds a task when the tasks are dropped: those finish, the rest never start.
  void droppedTasksNeverStart() {
    const int threads = rgr::UsableCores();
    rgr::ReportTasks tasks;
    std::atomic<int> started{0};
    std::atomic<bool> go{false};
    int count = 0;
    for (; !tasks.Full(); ++count)
      tasks.Start([&] {
        ++started;
        while (!go) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      });
    QVERIFY(count > threads);
    while (started < threads) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    tasks.Drop();
    go = true;
    int ran = 0;
    while (tasks.Pending() > 0) ran += tasks.TakeOldest();
    QCOMPARE(ran, threads);
    QCOMPARE(started.load(), threads);
  }
};

}  // namespace

QTEST_MAIN(ReportTasksTest)
#include "ReportTasksTest.moc"
