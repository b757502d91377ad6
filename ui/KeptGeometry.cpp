#include "KeptGeometry.h"

#include <QByteArray>
#include <QDataStream>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <optional>

namespace rgr {

namespace {

struct SavedFrame {
  QRect frame, normal;  // the frame and the window inside it, as saved
};

// The first fields of saveGeometry's data, the same since its first version: a magic
// number, the version, the frame's geometry and the window's normal geometry.
std::optional<SavedFrame> ReadSaved(const QByteArray& saved) {
  QDataStream stream(saved);
  stream.setVersion(QDataStream::Qt_4_0);
  quint32 magic = 0;
  quint16 major = 0, minor = 0;
  SavedFrame kept;
  stream >> magic >> major >> minor >> kept.frame >> kept.normal;
  if (stream.status() != QDataStream::Ok || magic != 0x1D9D0CB || !kept.frame.isValid() || !kept.normal.isValid())
    return std::nullopt;
  return kept;
}

int Clamped(int start, int length, int roomStart, int roomLength) {
  return std::clamp(start, roomStart, roomStart + roomLength - length);
}

}  // namespace

bool RestoreWithinScreen(QWidget& window, const QByteArray& saved) {
  const std::optional<SavedFrame> kept = ReadSaved(saved);
  if (!kept) return false;
  const QScreen* screen = QGuiApplication::screenAt(kept->frame.center());
  if (!screen) screen = window.screen();
  const QRect room = screen->availableGeometry();
  if (kept->frame.width() > room.width() || kept->frame.height() > room.height()) return false;
  if (!window.restoreGeometry(saved)) return false;
  if (window.isMaximized() || window.isFullScreen()) return true;
  // restoreGeometry narrows a frame as large as the screen by a few pixels and may leave
  // one partly off it; the saved size is kept and the frame moved within the screen.
  const QPoint corner(Clamped(kept->frame.left(), kept->frame.width(), room.left(), room.width()),
                      Clamped(kept->frame.top(), kept->frame.height(), room.top(), room.height()));
  window.setGeometry(QRect(corner + (kept->normal.topLeft() - kept->frame.topLeft()), kept->normal.size()));
  return true;
}

}  // namespace rgr
