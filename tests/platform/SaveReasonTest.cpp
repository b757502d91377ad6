// Each cause of a failed save is told as what it is, found on a real file system: a
// 256 KiB tmpfs of this test's own, set up for the cause, in a private mount namespace.
// Whatever the cause, the folder keeps the files it had, each as it was, and gains none.
#include <QFile>
#include <QTest>
#include <optional>
#include <unistd.h>

#include "AsUnprivilegedUser.h"
#include "PrivateTmpfs.h"
#include "platform/SaveFile.h"

namespace {

const QByteArray kEarlier = "earlier content";
const QByteArray kContent(64 * 1024, 'n');

struct Mounts {
  QString whyNot;  // empty: private mounts work
  bool realRoot = false;
};

Mounts& PrivateMounts() {
  static Mounts mounts;
  return mounts;
}

// Makes what row `cause` needs; false if it could not.
bool Prepare(Tmpfs& disk, const QString& cause) {
  if (cause == "full") return disk.Fill();
  if (cause == "room for a part") return disk.Fill(16 * 1024);
  if (cause == "file on the way") return disk.Write("plain", kEarlier);
  if (cause == "folder in place") return QDir(disk.Base()).mkdir("taken");
  if (cause == "dangling link") return QFile::link(disk.Path("gone/new.csv"), disk.Path("link.csv"));
  if (cause == "locked folder")
    return QDir(disk.Base()).mkdir("locked") && disk.Write("locked/kept.csv", kEarlier) &&
           QFile::setPermissions(disk.Path("locked"), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther |
                                                          QFile::ExeOther);
  if (cause == "locked file")
    return disk.Write("kept.csv", kEarlier) &&
           QFile::setPermissions(disk.Path("kept.csv"), QFile::ReadOwner | QFile::ReadOther);
  if (cause == "read-only") return disk.Write("kept.csv", kEarlier) && disk.MakeReadOnly();
  return cause == "nothing";
}

// Every file below the tmpfs with its content.
QMap<QString, QByteArray> Contents(const Tmpfs& disk) {
  QMap<QString, QByteArray> contents;
  for (const QString& folder : {QStringLiteral("."), QStringLiteral("locked")})
    for (const QString& name : disk.Files(folder)) {
      const QString path = folder + "/" + name;
      contents[path] = QFileInfo(disk.Path(path)).isFile() ? disk.Read(path) : QByteArray("(not a file)");
    }
  return contents;
}

}  // namespace

class SaveReasonTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    if (!PrivateMounts().whyNot.isEmpty()) QSKIP(qPrintable(PrivateMounts().whyNot));
  }

  void theReasonIsTheCause_data() {
    QTest::addColumn<QString>("cause");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");  // BASE stands for the tmpfs
    QTest::addColumn<bool>("asUser");     // as an unprivileged user: root writes anywhere
    QTest::newRow("no room at all") << "full" << "new.csv" << "на диске нет места" << false;
    QTest::newRow("room for a part only") << "room for a part" << "new.csv" << "на диске нет места" << false;
    QTest::newRow("a folder that is not there") << "nothing" << "missing/new.csv" << "такой папки нет" << false;
    QTest::newRow("a file on the folder's way")
        << "file on the way" << "plain/sub/new.csv" << "«BASE/plain» — файл, а не папка" << false;
    QTest::newRow("a folder in the file's place") << "folder in place" << "taken" << "это папка" << false;
    QTest::newRow("a link into a folder that is not there")
        << "dangling link" << "link.csv" << "это ссылка на «BASE/gone/new.csv», а папки «BASE/gone» нет" << false;
    QTest::newRow("a folder without write permission")
        << "locked folder" << "locked/kept.csv" << "нет права записи в папку «BASE/locked»" << true;
    QTest::newRow("a file without write permission") << "locked file" << "kept.csv" << "нет права записи в файл" << true;
    QTest::newRow("a read-only file system")
        << "read-only" << "kept.csv" << "файловая система только для чтения" << false;
  }
  void theReasonIsTheCause() {
    QFETCH(QString, cause);
    QFETCH(QString, name);
    QFETCH(QString, reason);
    QFETCH(bool, asUser);
    if (asUser && !PrivateMounts().realRoot) QSKIP("only root can act as another user here");
    Tmpfs disk("256k");
    QVERIFY(disk.Mount());
    QVERIFY(Prepare(disk, cause));
    const QMap<QString, QByteArray> before = Contents(disk);

    QString told;
    {
      std::optional<AsUnprivilegedUser> nobody;
      if (asUser) nobody.emplace();
      try {
        rgr::SaveFile(disk.Path(name), kContent);
      } catch (const rgr::Error& e) {
        told = QString::fromStdU16String(e.Message());
      }
    }

    QCOMPARE(told, "Не удалось сохранить файл «" + disk.Path(name) + "»: " + reason.replace("BASE", disk.Base()));
    QCOMPARE(Contents(disk), before);
  }
};

int main(int argc, char* argv[]) {
  PrivateMounts().realRoot = getuid() == 0;
  PrivateMounts().whyNot = private_tmpfs::EnterPrivateMounts();
  QCoreApplication application(argc, argv);
  SaveReasonTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "SaveReasonTest.moc"
