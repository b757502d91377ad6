// A save that fails is told in the error box, with the file and the reason, and loses
// nothing: an earlier file of that name stays whole and the window stays as it was.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <unistd.h>

#include "AsUnprivilegedUser.h"
#include "ChosenSavePath.h"
#include "SaveCommands.h"
#include "ShownForm.h"
#include "ui/Application.h"
#include "ui/chart/Chart.h"
#include "ui/grid/StringGrid.h"

// Triggers a form's own save action with the path chosen beforehand and reads what the error box
// says. init() opens a form and fills it before every data row, and cleanup() closes it, so no row
// starts from what another left. Both tests take the same two rows, grid and chart, and differ in
// why the folder cannot take the file.
class SaveFailureTest : public QObject {
  Q_OBJECT

  ShownForm form_;

  QAction* Save(const QString& what) const { return SaveAction(*form_.get(), what); }

 private slots:
  void init() {
    QVERIFY(form_.Open());
    PutSomethingToSave(*form_.get());
  }
  void cleanup() { form_.Close(); }

  void intoAFolderWithoutWritePermission_data() {
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("file");
    QTest::newRow("grid as CSV") << "grid" << "table.csv";
    QTest::newRow("chart as PNG") << "chart" << "chart.png";
  }
  void intoAFolderWithoutWritePermission() {
    QFETCH(QString, what);
    QFETCH(QString, file);
    QTemporaryDir scratch;
    // QTemporaryDir lets in only its owner; another user needs read and search permission here, or
    // the save would already fail above the locked folder.
    QVERIFY(QFile::setPermissions(scratch.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                      QFile::ReadOther | QFile::ExeOther));
    QVERIFY(QDir(scratch.path()).mkdir("locked"));
    const QString path = scratch.filePath("locked/" + file);
    {
      QFile earlier(path);
      QVERIFY(earlier.open(QIODevice::WriteOnly));
      earlier.write("earlier content");
    }
    // Write permission goes only after the earlier file is in, since creating that file needs it.
    QVERIFY(QFile::setPermissions(scratch.filePath("locked"), QFile::ReadOwner | QFile::ExeOwner |
                                                                  QFile::ReadOther | QFile::ExeOther));
    QString text;
    {
      // Both last until the block ends, so the checks below run as the user who started the test.
      AsUnprivilegedUser nobody;
      ChosenSavePath chosen(path, 0);
      text = ErrorBoxAfter(Save(what));
    }
    QCOMPARE(text, "Не удалось сохранить файл «" + path + "»: нет права записи в папку «" + scratch.filePath("locked") + "».");
    QFile earlier(path);
    QVERIFY(earlier.open(QIODevice::ReadOnly));
    QCOMPARE(earlier.readAll(), QByteArray("earlier content"));
    // Hidden files count too, so a temporary file left under a dotted name would show.
    QCOMPARE(QDir(scratch.filePath("locked")).entryList(QDir::Files | QDir::Hidden), QStringList{file});
    QCOMPARE(form_->StringGrid1->Cell(0, 0), QString("X/A"));
    QCOMPARE(form_->Chart1->SeriesAt(0).Xs().size(), 2);
    QVERIFY(form_->isVisible());
  }

  void intoAFolderThatDoesNotExist_data() { intoAFolderWithoutWritePermission_data(); }
  void intoAFolderThatDoesNotExist() {
    QFETCH(QString, what);
    QFETCH(QString, file);
    QTemporaryDir scratch;
    const QString path = scratch.filePath("missing/" + file);
    // No change of user here: a missing folder stops root as well.
    ChosenSavePath chosen(path, 0);
    const QString text = ErrorBoxAfter(Save(what));
    QVERIFY2(text.startsWith("Не удалось сохранить файл «" + path + "»: такой папки нет"), qPrintable(text));
    QVERIFY(!QFileInfo::exists(scratch.filePath("missing")));
  }
};

int main(int argc, char* argv[]) {
  rgr::Application application(argc, argv);
  SaveFailureTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "SaveFailureTest.moc"
