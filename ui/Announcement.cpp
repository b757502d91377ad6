/*
 * Hangs a sentence on the window as an invisible child object and raises an accessible show event
 * for it. Qt looks up that object's interface through the factory registered here, and the
 * interface reads both the sentence and its parent window back from the object.
 */
#include "Announcement.h"

#include <QAccessibleObject>
#include <QWidget>

namespace rgr {

namespace {

// The notification's object, a child of the window that lives until the next one.
class Notice : public QObject {
 public:
  Notice(QWidget& window, QString text) : QObject(&window), text_(std::move(text)) {
    setObjectName(QStringLiteral("Announcement"));
  }
  const QString& Text() const { return text_; }
  QWidget& Window() const { return *static_cast<QWidget*>(parent()); }

 private:
  QString text_;
};

class NoticeAccessible : public QAccessibleObject {
 public:
  explicit NoticeAccessible(Notice* notice) : QAccessibleObject(notice) {}

  QAccessible::Role role() const override { return QAccessible::Notification; }
  QAccessible::State state() const override { return {}; }
  QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? Shown().Text() : QString(); }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(&Shown().Window()); }
  int childCount() const override { return 0; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }

 private:
  const Notice& Shown() const { return *static_cast<const Notice*>(object()); }
};

QAccessibleInterface* Notices(const QString&, QObject* object) {
  // Without Q_OBJECT a Notice reports its base's class name, so the cast identifies it; null
  // leaves other objects to other factories.
  if (auto* notice = dynamic_cast<Notice*>(object)) return new NoticeAccessible(notice);
  return nullptr;
}

}  // namespace

void Announce(QWidget& window, const QString& text) {
  // Registered once per process, and before the event below, whose handling may need the factory.
  static const bool installed = (QAccessible::installFactory(Notices), true);
  (void)installed;
  const QObjectList children = window.children();  // a copy: deleting changes the window's
  // Removes the notice of an earlier call, so a window holds at most one.
  for (QObject* child : children)
    if (auto* before = dynamic_cast<Notice*>(child)) delete before;
  auto* notice = new Notice(window, text);
  QAccessibleEvent shown(notice, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
}

}  // namespace rgr
