// One settings file for the whole program, and what an earlier version kept in a file
// of its own taken over once, not lost and not read again.
#include <QDir>
#include <QFile>
#include <QTest>

#include "ui/settings/ProgramSettings.h"

namespace {

QString ConfigFile(const QString& folder) {
  return qEnvironmentVariable("XDG_CONFIG_HOME") + '/' + folder + "/rgr.conf";
}

void WriteEarlier(const QList<std::pair<QString, QString>>& values) {
  QSettings earlier(QStringLiteral("rgr"), QStringLiteral("rgr"));
  for (const auto& [key, value] : values) earlier.setValue(key, value);
}

}  // namespace

class ProgramSettingsTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    QVERIFY(!qEnvironmentVariableIsEmpty("XDG_CONFIG_HOME"));
    QFile::remove(ConfigFile("rgr"));
    QFile::remove(ConfigFile("trapezoidtab"));
  }

  void takesOverAnEarlierFileOnce_data() {
    QTest::addColumn<QString>("current");   // the value the program's file has, if any
    QTest::addColumn<QString>("expected");
    QTest::newRow("only the earlier file") << QString() << "earlier";
    QTest::newRow("both: the program's own wins") << "current" << "current";
  }
  void takesOverAnEarlierFileOnce() {
    QFETCH(QString, current);
    QFETCH(QString, expected);
    if (!current.isEmpty()) {
      QSettings own(QStringLiteral("trapezoidtab"), QStringLiteral("rgr"));
      own.setValue("passes/place", current);
    }
    WriteEarlier({{"passes/place", "earlier"}, {"passes/other", "kept"}});

    QCOMPARE(rgr::ProgramSettings()->value("passes/place").toString(), expected);
    QVERIFY(!QFile::exists(ConfigFile("rgr")));
    QCOMPARE(rgr::ProgramSettings()->value("passes/other").toString(), QString("kept"));

    // The earlier name written again (an older version run once more) is taken over
    // again, but never over what the program has since.
    WriteEarlier({{"passes/place", "older again"}});
    QCOMPARE(rgr::ProgramSettings()->value("passes/place").toString(), expected);
  }

  void everySettingInOneFile() {
    rgr::ProgramSettings()->setValue("report/author", "Иванова");
    rgr::ProgramSettings()->setValue("passes/place", QByteArray("geometry"));
    QSettings file(ConfigFile("trapezoidtab"), QSettings::IniFormat);
    QCOMPARE(file.value("report/author").toString(), QString("Иванова"));
    QCOMPARE(file.value("passes/place").toByteArray(), QByteArray("geometry"));
    QVERIFY(!QFile::exists(ConfigFile("rgr")));
  }

  void noFileMadeWhereThereIsNothingToTake() {
    QVERIFY(rgr::ProgramSettings()->allKeys().isEmpty());
    QVERIFY(!QFile::exists(ConfigFile("rgr")));
    QVERIFY(!QFile::exists(ConfigFile("trapezoidtab")));
  }
};

QTEST_GUILESS_MAIN(ProgramSettingsTest)
#include "ProgramSettingsTest.moc"
