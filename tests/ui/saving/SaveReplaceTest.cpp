// Saves that fail after their first steps went well. Most of all the last step: the new
// content is written whole beside the earlier file, and only putting it in that file's
// place is refused, where users meet it: in a shared folder like /tmp, over a file of
// another user that everyone may write but only its owner may replace, and over a file
// mounted on its own, as containers mount single files, which no rename replaces. The
// error box says why; the earlier file stays as it was and nothing new is left beside
// it. On a tmpfs of this test's own, in a private mount namespace.
#include <QTest>
#include <optional>
#include <utility>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include "AsUnprivilegedUser.h"
#include "ChosenSavePath.h"
#include "SaveCommands.h"
#include "ShownForm.h"
#include "platform/SaveFile.h"
#include "tests/platform/PrivateTmpfs.h"
#include "ui/Application.h"

namespace {

const QByteArray kEarlier = "earlier content";

// `path` mounted on itself for as long as it lives.
class MountedOnItself {
 public:
  explicit MountedOnItself(const QString& path)
      : path_(QFile::encodeName(path)), mounted_(mount(path_.constData(), path_.constData(), nullptr, MS_BIND, nullptr) == 0) {}
  ~MountedOnItself() {
    if (mounted_) umount2(path_.constData(), MNT_DETACH);
  }
  MountedOnItself(const MountedOnItself&) = delete;
  MountedOnItself& operator=(const MountedOnItself&) = delete;
  bool Mounted() const { return mounted_; }

 private:
  QByteArray path_;
  bool mounted_;
};

}  // namespace

class SaveReplaceTest : public QObject {
  Q_OBJECT

  QString whyNoMounts_;  // empty: private mounts work
  bool realRoot_;
  ShownForm form_;

 public:
  SaveReplaceTest(QString whyNoMounts, bool realRoot) : whyNoMounts_(std::move(whyNoMounts)), realRoot_(realRoot) {}

 private slots:
  void init() {
    if (!whyNoMounts_.isEmpty()) QSKIP(qPrintable(whyNoMounts_));
    QVERIFY(form_.Open());
    PutSomethingToSave(*form_.get());
  }
  void cleanup() { form_.Close(); }

  void theEarlierFileCannotBeReplaced_data() {
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    for (const char* what : {"grid", "chart"}) {
      const QString name = QString(what) == "grid" ? "table.csv" : "chart.png";
      QTest::newRow(qPrintable(QString("another user's file in a shared folder, ") + what))
          << "shared" << what << "shared/" + name << "действие не разрешено";
      QTest::newRow(qPrintable(QString("a file mounted on itself, ") + what))
          << "mounted" << what << name << "устройство или ресурс заняты";
    }
  }
  void theEarlierFileCannotBeReplaced() {
    QFETCH(QString, place);
    QFETCH(QString, what);
    QFETCH(QString, name);
    QFETCH(QString, reason);
    const bool shared = place == "shared";
    if (shared && !realRoot_) QSKIP("only root can leave a file of another user");
    Tmpfs disk;
    QVERIFY(disk.Mount());
    if (shared) {
      QVERIFY(QDir(disk.Base()).mkdir("shared"));
      QCOMPARE(chmod(qPrintable(disk.Path("shared")), 01777), 0);
    }
    QVERIFY(disk.Write(name, kEarlier));
    QCOMPARE(chmod(qPrintable(disk.Path(name)), 0666), 0);
    std::optional<MountedOnItself> mounted;
    if (!shared) QVERIFY(mounted.emplace(disk.Path(name)).Mounted());
    const QString folder = shared ? "shared" : ".";
    const QStringList before = disk.Files(folder);

    QString text;
    {
      std::optional<AsUnprivilegedUser> nobody;
      if (shared) nobody.emplace();
      ChosenSavePath chosen(disk.Path(name), 0);
      text = ErrorBoxAfter(SaveAction(*form_.get(), what));
    }

    QCOMPARE(text, "Не удалось сохранить файл «" + disk.Path(name) + "»: " + reason + ".");
    QCOMPARE(disk.Read(name), kEarlier);
    QCOMPARE(disk.Files(folder), before);
  }

  // Content that could not be made in full (a picture that failed to encode, say) never
  // takes the earlier file's place.
  void contentThatCouldNotBePrepared() {
    Tmpfs disk;
    QVERIFY(disk.Mount());
    QVERIFY(disk.Write("chart.png", kEarlier));
    QString text;
    try {
      rgr::SaveFile(disk.Path("chart.png"), [](QIODevice& device) {
        device.write("half a picture");
        return false;
      });
    } catch (const rgr::Error& e) {
      text = QString::fromStdU16String(e.Message());
    }
    QCOMPARE(text, "Не удалось сохранить файл «" + disk.Path("chart.png") + "»: не удалось подготовить содержимое");
    QCOMPARE(disk.Read("chart.png"), kEarlier);
    QCOMPARE(disk.Files(), QStringList{"chart.png"});
  }
};

int main(int argc, char* argv[]) {
  const bool realRoot = getuid() == 0;
  QString whyNoMounts = private_tmpfs::EnterPrivateMounts();  // before any thread starts
  rgr::Application application(argc, argv);
  SaveReplaceTest test(std::move(whyNoMounts), realRoot);
  return QTest::qExec(&test, argc, argv);
}

#include "SaveReplaceTest.moc"
