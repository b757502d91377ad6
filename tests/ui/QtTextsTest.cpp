// Qt's own texts come in the system's language: the entry field's standard menu and the
// file dialog in Russian; the texts the program gives itself stay as given, the error
// box's one "OK" button among them.
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

#include "ui/Application.h"

class QtTextsTest : public QObject {
  Q_OBJECT

 private slots:
  void theEntryFieldsMenuIsRussian() {
    QLineEdit edit;
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList texts;
    for (QAction* a : menu->actions()) texts << a->text().remove(u'&');
    QVERIFY2(texts.join(' ').contains("Копировать"), qPrintable(texts.join(" | ")));
    QVERIFY(texts.join(' ').contains("Отменить"));
  }

  void theFileDialogIsRussian() {
    QString accept;
    QTimer::singleShot(100, [&] {
      if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
        accept = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save)->text();
        dialog->reject();
      }
    });
    QFileDialog::getSaveFileName(nullptr, "Сохранить как", QString(), QString(), nullptr,
                                 QFileDialog::DontUseNativeDialog);
    QCOMPARE(accept.remove(u'&'), QString("Сохранить"));
  }

  void theErrorBoxKeepsItsOk() {
    QString ok;
    QTimer::singleShot(100, [&] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        ok = box->button(QMessageBox::Ok)->text();
        box->button(QMessageBox::Ok)->click();
      }
    });
    rgr::Application::ShowError("Floating point overflow");
    QCOMPARE(ok, QString("OK"));
  }
};

int main(int argc, char* argv[]) {
  rgr::Application application(argc, argv);
  QtTextsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "QtTextsTest.moc"
