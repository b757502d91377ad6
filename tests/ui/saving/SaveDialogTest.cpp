// The save dialog: a typed extension of an offered format chooses that format, any
// other name gets the chosen format's extension; the question about replacing names
// the file that will be written; and the dialog first opens in a folder that exists.
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdlib>

#include "ui/saving/SaveDialog.h"

namespace {

// Checks the choice of format directly on rgr::WithExtension, with no dialog open, and then runs
// rgr::AskWhereToSave through its real dialogs. That call returns only once its modal dialogs are
// closed, so each dialog test first starts a repeating timer whose handler finds the active modal
// widget and answers it as a user would. A format is an index into the filter list, here 0 to 2,
// and the first two share the extension .png.
const QStringList kChartFormats{"PNG (*.png)", "PNG, вдвое крупнее (*.png)", "PDF (*.pdf)"};

}  // namespace

class SaveDialogTest : public QObject {
  Q_OBJECT

  QTemporaryDir home_;

  // Types a name into the dialog and presses Enter.
  static void Type(QFileDialog* dialog, const QString& name) {
    // Found by the object name that Qt's own widget dialog gives its name field; a native platform
    // dialog would have no such child.
    auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
    QVERIFY(edit);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, name);
    QTest::keyClick(edit, Qt::Key_Return);
  }

 private slots:
  void initTestCase() {
    // A home without a Documents folder.
    QVERIFY(home_.isValid());
    qputenv("HOME", home_.path().toUtf8());
    // Without this variable Qt looks for the user's folder settings under the HOME set above, so a
    // Documents folder configured for the real user cannot leak in.
    qunsetenv("XDG_CONFIG_HOME");
  }

  void typedExtensionChoosesTheFormat_data() {
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("format");
    QTest::newRow("PNG chosen, .pdf typed") << 0 << "/d/chart.pdf" << "/d/chart.pdf" << 2;
    QTest::newRow("PDF chosen, .png typed") << 2 << "/d/chart.png" << "/d/chart.png" << 0;
    // Formats 0 and 1 both match .png, so the chosen 1 has to win over the first match.
    QTest::newRow("PNG 2x chosen, .png typed") << 1 << "/d/chart.png" << "/d/chart.png" << 1;
    QTest::newRow("no extension") << 2 << "/d/chart" << "/d/chart.pdf" << 2;
    QTest::newRow(".PNG in capitals") << 2 << "/d/chart.PNG" << "/d/chart.PNG" << 0;
    // An extension not on offer counts as part of the name: .png is added after .jpg, not put in
    // its place.
    QTest::newRow("unknown extension") << 0 << "/d/chart.jpg" << "/d/chart.jpg.png" << 0;
    QTest::newRow("extension in the folder only") << 0 << "/d.pdf/chart" << "/d.pdf/chart.png" << 0;
    // An empty path stays empty and does not become ".png".
    QTest::newRow("cancelled") << 0 << "" << "" << 0;
  }
  void typedExtensionChoosesTheFormat() {
    QFETCH(int, chosen);
    QFETCH(QString, typed);
    QFETCH(QString, path);
    QFETCH(int, format);
    const rgr::SaveChoice choice = rgr::WithExtension({typed, chosen}, kChartFormats);
    QCOMPARE(choice.path, path);
    QCOMPARE(choice.format, format);
  }

  // First, while the dialog's folder is still the one it starts in.
  void theDialogStartsAtHomeWithoutDocumentsAndAsksAboutTheFileWritten() {
    QFile earlier(home_.filePath("chart.pdf"));
    QVERIFY(earlier.open(QIODevice::WriteOnly));
    earlier.close();
    QString startedIn, question;
    QTimer answer;
    connect(&answer, &QTimer::timeout, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
        startedIn = dialog->directory().absolutePath();
        // With PNG selected first, the format 2 expected at the end can come only from the typed
        // .pdf.
        dialog->selectNameFilter(kChartFormats[0]);
        Type(dialog, "chart.pdf");
      } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        question = box->text();
        box->button(QMessageBox::Yes)->click();
      }
    });
    answer.start(20);
    const rgr::SaveChoice choice = rgr::AskWhereToSave(nullptr, "График.png", kChartFormats);
    QCOMPARE(startedIn, QDir(home_.path()).absolutePath());
    QCOMPARE(question, QString("Файл «chart.pdf» уже существует.\nЗаменить его?"));
    QCOMPARE(choice.path, home_.filePath("chart.pdf"));
    QCOMPARE(choice.format, 2);
  }

  void noToTheQuestionOpensTheDialogAgain() {
    QFile earlier(home_.filePath("table.csv"));
    QVERIFY(earlier.open(QIODevice::WriteOnly));
    earlier.close();
    int dialogs = 0;
    QStringList questions;
    QTimer answer;
    connect(&answer, &QTimer::timeout, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
        if (++dialogs == 1) {
          // The only filter turns "table" into table.csv, the file created above, which brings up
          // the question.
          Type(dialog, "table");
        } else {
          // Cancelling the second dialog ends the exchange; typing the name again would only bring
          // the same question back.
          dialog->reject();
        }
      } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        questions << box->text();
        box->button(QMessageBox::No)->click();
      }
    });
    answer.start(20);
    const rgr::SaveChoice choice = rgr::AskWhereToSave(nullptr, "Таблица.csv", {"CSV (*.csv)"});
    QCOMPARE(questions, QStringList{"Файл «table.csv» уже существует.\nЗаменить его?"});
    QCOMPARE(dialogs, 2);
    // An empty path is how the caller learns that nothing was chosen.
    QVERIFY(choice.path.isEmpty());
  }
};

QTEST_MAIN(SaveDialogTest)
#include "SaveDialogTest.moc"
