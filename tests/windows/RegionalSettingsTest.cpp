// The decimal separator follows the user's regional settings as Windows changes them:
// a decimal symbol set as Control Panel sets it (SetLocaleInfo) and announced as it
// announces it (WM_SETTINGCHANGE with "intl" to every top-level window) is read anew;
// another setting's announcement leaves the separator as it was.
#include <windows.h>

#include <QApplication>
#include <QTest>
#include <QWidget>

#include "platform/DecimalSeparator.h"

namespace {

QString Symbol() {
  wchar_t text[16] = {};
  const int length = GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, text, 16);
  return QString::fromWCharArray(text, length > 0 ? length - 1 : 0);
}

void SetSymbol(const QString& symbol) {
  QVERIFY(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, reinterpret_cast<const wchar_t*>(symbol.utf16())));
}

void Announce(const wchar_t* setting) {
  SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, 0, LPARAM(setting), SMTO_NORMAL, 2000, nullptr);
}

}  // namespace

class RegionalSettingsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    kept_ = Symbol();
    SetSymbol(QStringLiteral(","));
    new rgr::DecimalSeparatorWatcher(*QCoreApplication::instance());
    window_.show();  // a top-level window, which the announcement reaches
    QVERIFY(QTest::qWaitForWindowExposed(&window_));
  }
  void cleanupTestCase() {
    SetSymbol(kept_);
    Announce(L"intl");
  }

  void ReadsTheSymbolAnnounced_data() {
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QChar>("separator");
    QTest::newRow("point") << "." << QChar(u'.');
    QTest::newRow("comma") << "," << QChar(u',');
    QTest::newRow("a middle dot") << "·" << QChar(u'·');
    QTest::newRow("a letter read as an exponent") << "e" << QChar(u'.');
    QTest::newRow("two characters") << ",," << QChar(u'.');
  }
  void ReadsTheSymbolAnnounced() {
    QFETCH(QString, symbol);
    QFETCH(QChar, separator);
    SetSymbol(QStringLiteral(";"));
    Announce(L"intl");
    QTRY_COMPARE(QChar(rgr::DecimalSeparator()), QChar(u';'));
    SetSymbol(symbol);
    Announce(L"intl");
    QTRY_COMPARE(QChar(rgr::DecimalSeparator()), separator);
  }

  void AnotherSettingLeavesIt() {
    SetSymbol(QStringLiteral(","));
    Announce(L"intl");
    QTRY_COMPARE(QChar(rgr::DecimalSeparator()), QChar(u','));
    SetSymbol(QStringLiteral("."));
    Announce(L"Environment");
    QTest::qWait(200);
    QCOMPARE(QChar(rgr::DecimalSeparator()), QChar(u','));
    Announce(L"intl");
    QTRY_COMPARE(QChar(rgr::DecimalSeparator()), QChar(u'.'));
  }

 private:
  QString kept_;
  QWidget window_;
};

QTEST_MAIN(RegionalSettingsTest)
#include "RegionalSettingsTest.moc"
