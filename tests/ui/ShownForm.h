// The window, created and shown for one test with the views of its runs, and gone after
// it, with Form1 set meanwhile.
#pragma once

#include <QApplication>
#include <QTest>
#include <cstdlib>
#include <memory>

#include "platform/DecimalSeparator.h"
#include "ui/Unit1.h"
#include "ui/views/PassesAndReport.h"

class ShownForm {
 public:
  // Returns false when the window did not come up.
  bool Open() {
    form_ = std::make_unique<TForm1>();
    Form1 = form_.get();
    views_ = new rgr::PassesAndReport(*form_);  // owned by the window
    form_->resize(744, 722);
    form_->show();
    QApplication::setActiveWindow(form_.get());
    return QTest::qWaitForWindowActive(form_.get());
  }
  // Open, with the decimal comma of a Russian locale.
  bool OpenInRussian() {
    setenv("LC_ALL", "ru_RU.UTF-8", 1);
    rgr::ReadDecimalSeparator();
    return Open();
  }
  void Close() {
    Form1 = nullptr;
    form_.reset();
  }
  TForm1* operator->() const { return form_.get(); }
  TForm1* get() const { return form_.get(); }
  rgr::PassesAndReport& Views() const { return *views_; }

 private:
  std::unique_ptr<TForm1> form_;
  rgr::PassesAndReport* views_ = nullptr;
};
