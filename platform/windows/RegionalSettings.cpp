/*
 * Asks Windows for the user's decimal and group symbols, and turns its notice of changed regional
 * settings into a Qt LocaleChange event.
 */
#include "platform/windows/RegionalSettings.h"

#include <windows.h>

#include <QCoreApplication>
#include <QEvent>

namespace rgr {

namespace {

QString UserSetting(LCTYPE item) {
  wchar_t text[LOCALE_NAME_MAX_LENGTH] = {};
  const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, item, text, LOCALE_NAME_MAX_LENGTH);
  // The length includes the closing null: "," comes back as 2. Zero means failure and gives an
  // empty string.
  return length > 0 ? QString::fromWCharArray(text, length - 1) : QString();
}

}  // namespace

QString UserDecimalSymbol() { return UserSetting(LOCALE_SDECIMAL); }

QString UserGroupSymbol() { return UserSetting(LOCALE_STHOUSAND); }

bool RegionalSettingsFilter::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  if (eventType != "windows_generic_MSG") return false;
  const MSG* msg = static_cast<const MSG*>(message);
  if (msg->message == WM_SETTINGCHANGE && msg->lParam != 0 &&
      wcscmp(reinterpret_cast<const wchar_t*>(msg->lParam), L"intl") == 0)
    QCoreApplication::postEvent(QCoreApplication::instance(), new QEvent(QEvent::LocaleChange));
  // False lets Qt go on handling the message itself.
  return false;
}

}  // namespace rgr
