// Saving onto a full file system, for real: a 64 KiB tmpfs, mounted in a private mount
// namespace of this test process and filled, holds an earlier file. Every save there
// fails with the file and the Russian reason in the error box, leaves the earlier file
// byte for byte, and leaves no new file behind, not even an empty one.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include "Application.h"
#include "ChosenSavePath.h"
#include "SaveCommands.h"
#include "ShownForm.h"
#include "saving/SaveFile.h"

namespace {

bool WriteProcFile(const char* path, const QByteArray& text) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// Mounts made from here on are this process's own. As root a mount namespace will do;
// otherwise a user namespace makes us its root, where the system allows that. Before
// any thread starts: a user namespace takes only a single-threaded process. Returns
// why not, or nothing.
QString EnterPrivateMounts() {
  if (unshare(CLONE_NEWNS) != 0) {
    const QByteArray uid = QByteArray::number(getuid()), gid = QByteArray::number(getgid());
    if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
      return QStringLiteral("no mount namespace can be made here: %1").arg(std::strerror(errno));
    if (!WriteProcFile("/proc/self/setgroups", "deny") || !WriteProcFile("/proc/self/uid_map", "0 " + uid + " 1") ||
        !WriteProcFile("/proc/self/gid_map", "0 " + gid + " 1"))
      return QStringLiteral("the user namespace takes no identity map");
  }
  if (mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
    return QStringLiteral("the mounts cannot be made private: %1").arg(std::strerror(errno));
  return {};
}

QString& WhyNoMounts() {
  static QString why;
  return why;
}

// A full 64 KiB tmpfs on a fresh folder, holding `earlier` with "earlier content".
class FullDisk {
 public:
  bool Mount() {
    if (!base_.isValid() || mount("tmpfs", qPrintable(base_.path()), "tmpfs", 0, "size=64k,mode=0755") != 0) return false;
    mounted_ = true;
    QFile earlier(Path("earlier"));
    if (!earlier.open(QIODevice::WriteOnly) || earlier.write(kEarlier) != kEarlier.size()) return false;
    earlier.close();
    // Fill it to the last page.
    const int fd = open(qPrintable(Path(".filler")), O_WRONLY | O_CREAT, 0644);
    if (fd < 0) return false;
    const QByteArray block(4096, 'x');
    while (write(fd, block.constData(), block.size()) > 0) {
    }
    const bool full = errno == ENOSPC;
    close(fd);
    return full;
  }
  ~FullDisk() {
    if (mounted_) umount2(qPrintable(base_.path()), MNT_DETACH);
  }
  QString Path(const QString& name) const { return base_.filePath(name); }
  QStringList Files() const {
    return QDir(base_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
  }
  QByteArray Read(const QString& name) const {
    QFile file(Path(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
  }

  static inline const QByteArray kEarlier = "earlier content";

 private:
  QTemporaryDir base_;
  bool mounted_ = false;
};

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
        return rgr::Application::ErrorBoxText(QString::fromStdU16String(e.Message()));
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
    FullDisk disk;
    QVERIFY(disk.Mount());
    const bool over = name.startsWith("earlier");
    if (over) QVERIFY(QFile::rename(disk.Path("earlier"), disk.Path(name)));
    const QStringList before = disk.Files();

    const QString text = Save(how, disk.Path(name));

    const QString reason = "Не удалось сохранить файл «" + disk.Path(name) + "»: на диске нет места";
    QVERIFY2(text.startsWith(reason), qPrintable(text));
    QCOMPARE(disk.Files(), before);
    if (over) QCOMPARE(disk.Read(name), FullDisk::kEarlier);
    QVERIFY(form_->isVisible());
  }
};

int main(int argc, char* argv[]) {
  WhyNoMounts() = EnterPrivateMounts();
  rgr::Application application(argc, argv);
  FullDiskTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "FullDiskTest.moc"
