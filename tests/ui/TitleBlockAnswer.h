// Answering the report's title page dialog, as a user does before the file dialog.
#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <optional>

#include "ui/settings/TitleBlockSettings.h"
#include "ui/views/TitleBlockDialog.h"

// Answers the title page's dialog whenever it comes up: checks nothing, fills in
// `typed` where given, and goes on, or cancels.
class TitleBlockAnswer {
 public:
  explicit TitleBlockAnswer(std::optional<rgr::TitleBlock> typed = std::nullopt, bool goOn = true) {
    QObject::connect(&poll_, &QTimer::timeout, [this, typed, goOn] {
      auto* dialog = dynamic_cast<rgr::TitleBlockDialog*>(QApplication::activeModalWidget());
      if (!dialog || dialog == answered_) return;
      answered_ = dialog;
      ++shown;
      offered = dialog->Block();
      if (typed) {
        // Typed in Cyrillic, which QTest's key clicks do not take.
        for (int i = 0; i < int(std::size(rgr::kTitleFields)); ++i) {
          dialog->Field(i)->selectAll();
          QTest::keyClick(dialog->Field(i), Qt::Key_Delete);
          dialog->Field(i)->insert(*typed.*rgr::kTitleFields[i].member);
        }
      }
      if (goOn) QTest::keyClick(dialog, Qt::Key_Return);
      else QTest::keyClick(dialog, Qt::Key_Escape);
    });
    poll_.start(10);
  }

  int shown = 0;
  rgr::TitleBlock offered;

 private:
  QTimer poll_;
  QWidget* answered_ = nullptr;
};
