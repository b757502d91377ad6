// The teacher's files onto a full file system, for real: a 64 KiB tmpfs in a private
// mount namespace of this test process, filled. Reports, the summary and the variants
// handed out each fail with the file and the Russian reason in the error box, and leave
// no file behind, not even an empty one; the window goes on as it was.
#include <QLineEdit>
#include <memory>
#include <QSpinBox>
#include <QTest>

#include "ChosenSavePath.h"
#include "TeacherDriver.h"
#include "platform/DecimalSeparator.h"
#include "tests/platform/PrivateTmpfs.h"
#include "ui/Application.h"
#include "ui/teacher/ClassReportsDialog.h"
#include "ui/teacher/HandOutDialog.h"

using namespace teacher_driver;

namespace {

QString& WhyNoMounts() {
  static QString why;
  return why;
}

const QString kNoRoom = QStringLiteral("»: на диске нет места");

}  // namespace

class TeacherFullDiskTest : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;
  QString classFile_;
  std::unique_ptr<Tmpfs> disk_;
  QStringList before_;  // the full disk's files before the step

  // The disk mounted and filled, its files noted.
  bool FullDisk() {
    disk_ = std::make_unique<Tmpfs>();
    if (!disk_->Mount() || !disk_->Fill()) return false;
    before_ = disk_->Files();
    return true;
  }

 private slots:
  void init() {
    if (!WhyNoMounts().isEmpty()) QSKIP(qPrintable(WhyNoMounts()));
    classFile_ = Write(dir_, "class.csv", kClass);
    QVERIFY(FullDisk());
  }
  void cleanup() { disk_.reset(); }

  void reportsStopAtTheFirstThatCannotBeWritten() {
    rgr::TeacherWindow w([](const rgr::EntryTexts&) {});
    QVERIFY(w.OpenAnswers(classFile_));
    Answering<rgr::ClassReportsDialog> asked([this](rgr::ClassReportsDialog& dialog) {
      dialog.Folder()->setText(disk_->Base());
      dialog.accept();
    });
    const QString text = ErrorBoxDuring([&] { Step(w, "Отчёты…")->trigger(); });
    QVERIFY2(text.startsWith("Не удалось сохранить файл «" + disk_->Path("01-Иванова А.pdf") + kNoRoom), qPrintable(text));
    QCOMPARE(disk_->Files(), before_);
    QVERIFY(Step(w, "Отчёты…")->isEnabled());
  }

  void summaryLeavesNothing_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("format");
    QTest::newRow("workbook") << "s.xlsx" << 0;
    QTest::newRow("csv") << "s.csv" << 1;
  }
  void summaryLeavesNothing() {
    QFETCH(QString, name);
    QFETCH(int, format);
    rgr::TeacherWindow w([](const rgr::EntryTexts&) {});
    QVERIFY(w.OpenAnswers(classFile_));
    const ChosenSavePath chosen(disk_->Path(name), format);
    const QString text = ErrorBoxDuring([&] { Step(w, "Сохранить сводку…")->trigger(); });
    QVERIFY2(text.startsWith("Не удалось сохранить файл «" + disk_->Path(name) + kNoRoom), qPrintable(text));
    QCOMPARE(disk_->Files(), before_);
  }

  void handOutLeavesNothing_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("format");
    QTest::newRow("workbook") << "v.xlsx" << 0;
    QTest::newRow("csv") << "v.csv" << 1;
    QTest::newRow("moodle") << "v.xml" << 2;
  }
  void handOutLeavesNothing() {
    QFETCH(QString, name);
    QFETCH(int, format);
    rgr::HandOutDialog dialog(nullptr);
    dialog.Count()->setValue(30);
    const ChosenSavePath chosen(disk_->Path(name), format);
    const QString text = ErrorBoxDuring([&] { dialog.SaveButton()->click(); });
    QVERIFY2(text.startsWith("Не удалось сохранить файл «" + disk_->Path(name) + kNoRoom), qPrintable(text));
    QCOMPARE(disk_->Files(), before_);
    QVERIFY(dialog.result() != QDialog::Accepted);  // still open, to try elsewhere
  }
};

int main(int argc, char* argv[]) {
  WhyNoMounts() = private_tmpfs::EnterPrivateMounts();
  setenv("LC_ALL", "ru_RU.UTF-8", 1);
  rgr::ReadDecimalSeparator();
  rgr::Application application(argc, argv);
  TeacherFullDiskTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "TeacherFullDiskTest.moc"
