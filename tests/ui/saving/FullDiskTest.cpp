// Saving onto a full file system, for real: a 64 KiB tmpfs, mounted in a private mount
// namespace of this test process and filled, holds an earlier file. Every save there
// fails with the file and the Russian reason in the error box, leaves the earlier file
// byte for byte, and leaves no new file behind, not even an empty one.
#include <QTest>

#include "ChosenSavePath.h"
#include "SaveCommands.h"
#include "ShownForm.h"
#include "platform/SaveFile.h"
#include "run/RunCommand.h"
#include "tests/platform/PrivateTmpfs.h"
#include "ui/Application.h"

namespace {

const QByteArray kEarlier = "earlier content";

QString& WhyNoMounts() {
  static QString why;
  return why;
}

}  // namespace

class FullDiskTest : public QObject {
  Q_OBJECT

  ShownForm form_;

  // Saves as `how` says to `path` and returns the text of the error box.
  QString Save(const QString& how, const QString& path) {
    if (how == "SaveFile") {
      try {
        rgr::SaveFile(path, QByteArray("new content;1;2\n"));
      } catch (const rgr::Error& e) {
        return QString::fromStdU16String(rgr::ErrorBoxText(e.Message()));
      }
      return {};
    }
    const int format = how == "chart as PDF" ? 2 : 0;
    ChosenSavePath chosen(path, format);
    return ErrorBoxAfter(SaveAction(*form_.get(), how == "grid as CSV" ? "grid" : "chart"));
  }

 private slots:
  void init() {
    if (!WhyNoMounts().isEmpty()) QSKIP(qPrintable(WhyNoMounts()));
    QVERIFY(form_.Open());
    PutSomethingToSave(*form_.get());
  }
  void cleanup() { form_.Close(); }

  void aFailedSaveKeepsTheEarlierFileAndLeavesNoNewOne_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("name");
    for (const char* how : {"SaveFile", "grid as CSV", "chart as PNG", "chart as PDF"}) {
      const QString extension = QString(how).endsWith("PDF") ? ".pdf" : QString(how).endsWith("PNG") ? ".png" : ".csv";
      QTest::newRow(qPrintable(QString(how) + ", over an earlier file")) << how << "earlier" + extension;
      QTest::newRow(qPrintable(QString(how) + ", to a new name")) << how << "new" + extension;
    }
  }
  void aFailedSaveKeepsTheEarlierFileAndLeavesNoNewOne() {
    QFETCH(QString, how);
    QFETCH(QString, name);
    Tmpfs disk;
    QVERIFY(disk.Mount());
    const bool over = name.startsWith("earlier");
    if (over) QVERIFY(disk.Write(name, kEarlier));
    QVERIFY(disk.Fill());
    const QStringList before = disk.Files();

    const QString text = Save(how, disk.Path(name));

    const QString reason = "Не удалось сохранить файл «" + disk.Path(name) + "»: на диске нет места";
    QVERIFY2(text.startsWith(reason), qPrintable(text));
    QCOMPARE(disk.Files(), before);
    if (over) QCOMPARE(disk.Read(name), kEarlier);
    QVERIFY(form_->isVisible());
  }
};

int main(int argc, char* argv[]) {
  WhyNoMounts() = private_tmpfs::EnterPrivateMounts();
  rgr::Application application(argc, argv);
  FullDiskTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "FullDiskTest.moc"
