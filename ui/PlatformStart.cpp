/*
 * Stands between Qt and its message handler while the platform starts. Ordinary messages queue in
 * one static list; a fatal one is replaced by a reason worked out from the environment and ends
 * the process. Started() puts the old handler back and replays the queue in order.
 */
#include "PlatformStart.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <unistd.h>

#include "platform/posix/OutputBytes.h"

namespace rgr {

namespace {

struct HeldMessage {
  QtMsgType type;
  // Copied, since the context's pointer need not outlive the handler call.
  QByteArray category;
  QString text;
};

QtMessageHandler previousHandler = nullptr;  // Qt returns its own default handler, never null

QList<HeldMessage>& Held() {
  static QList<HeldMessage> held;
  return held;
}

std::string Variable(const char* name) {
  const QByteArray value = qgetenv(name);
  return value.isEmpty() ? std::string(name) + " не задана" : std::string(name) + "=«" + value.toStdString() + "»";
}

std::string WhyNoWindow() {
  // Checked first: a platform asked for by name is reported whatever the display variables say.
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  if (!platform.isEmpty())
    return "rgr: платформа Qt «" + platform.toStdString() + "» (QT_QPA_PLATFORM) не запускается, а без неё окну не открыться.\n";
  if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
    return "rgr: окну нужен дисплей, а его нет: не заданы ни DISPLAY, ни WAYLAND_DISPLAY.\n";
  return "rgr: окну нужен дисплей, а подключиться к нему не удалось (" + Variable("DISPLAY") + ", " +
         Variable("WAYLAND_DISPLAY") + ").\n";
}

// Qt's fatal message on a failed platform ends the program here, before Qt aborts.
void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type != QtFatalMsg) {
    Held().append({type, context.category, text});
    return;
  }
  WriteOut(stderr, WhyNoWindow() + "Без окна и без дисплея работает пакетный режим: rgr --help\n");
  _exit(1);
}

}  // namespace

PlatformStartWatch::PlatformStartWatch() { previousHandler = qInstallMessageHandler(Hold); }

void PlatformStartWatch::Started() {
  // The destructor calls this too, so a second call must do nothing.
  if (!watching_) return;
  watching_ = false;
  qInstallMessageHandler(previousHandler);
  for (const HeldMessage& m : Held()) {
    // Only type, category and text were kept, so file, line and function are replayed as absent.
    const QMessageLogContext context(nullptr, 0, nullptr, m.category.constData());
    previousHandler(m.type, context, m.text);
  }
  Held().clear();
}

}  // namespace rgr
