// The user's regional settings as Windows keeps them (Control Panel, "Region"): the
// decimal and digit-group symbols there, which may differ from their language's own,
// and a change of them told to the application as QEvent::LocaleChange, as Windows
// tells it to every window (WM_SETTINGCHANGE, "intl").
#pragma once

#include <QAbstractNativeEventFilter>
#include <QString>

class QCoreApplication;

namespace rgr {

QString UserDecimalSymbol();
QString UserGroupSymbol();

class RegionalSettingsFilter : public QAbstractNativeEventFilter {
 public:
  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
};

}  // namespace rgr
