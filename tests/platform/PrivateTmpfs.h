// A small tmpfs of the test's own, for saves that fail for real: mounted in a private
// mount namespace of the test process, so nothing outside sees it, and gone with it.
#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace private_tmpfs {

inline bool WriteProcFile(const char* path, const QByteArray& text) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// Mounts made from here on are this process's own. As root a mount namespace will do;
// otherwise a user namespace makes us its root, where the system allows that. Before
// any thread starts: a user namespace takes only a single-threaded process. Returns
// why not, or nothing.
inline QString EnterPrivateMounts() {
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

}  // namespace private_tmpfs

// A tmpfs of `size` on a fresh folder, open to every user.
class Tmpfs {
 public:
  explicit Tmpfs(const char* size = "64k") : size_(size) {}
  ~Tmpfs() {
    if (mounted_) umount2(qPrintable(base_.path()), MNT_DETACH);
  }
  Tmpfs(const Tmpfs&) = delete;
  Tmpfs& operator=(const Tmpfs&) = delete;

  bool Mount() {
    const QByteArray options = "size=" + size_ + ",mode=0777";
    mounted_ = base_.isValid() && mount("tmpfs", qPrintable(base_.path()), "tmpfs", 0, options.constData()) == 0;
    return mounted_;
  }
  bool Write(const QString& name, const QByteArray& content) const {
    QFile file(Path(name));
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
  }
  // Fills it to the last page, then gives `room` bytes back.
  bool Fill(off_t room = 0) const {
    const int fd = open(qPrintable(Path(".filler")), O_WRONLY | O_CREAT, 0644);
    if (fd < 0) return false;
    const QByteArray block(4096, 'x');
    off_t size = 0;
    for (ssize_t n; (n = write(fd, block.constData(), block.size())) > 0;) size += n;
    const bool full = errno == ENOSPC && ftruncate(fd, size > room ? size - room : 0) == 0;
    close(fd);
    return full;
  }
  bool MakeReadOnly() const {
    return mount(nullptr, qPrintable(base_.path()), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
  }
  QString Base() const { return base_.path(); }
  QString Path(const QString& name) const { return base_.filePath(name); }
  QStringList Files(const QString& folder = ".") const {
    return QDir(Path(folder)).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
  }
  QByteArray Read(const QString& name) const {
    QFile file(Path(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
  }

 private:
  QByteArray size_;
  QTemporaryDir base_;
  bool mounted_ = false;
};
