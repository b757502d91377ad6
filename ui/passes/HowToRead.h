// "Как читать": the lesson of the passes in four short lines (Runge's rule, why the
// ratio tends to 4, Richardson's step, what round-off does) under a button that folds
// it away and back; folded or not, kept between sessions. Its text is what a screen
// reader reads, and the button says whether it is open.
#pragma once

#include <QWidget>

class QLabel;
class QToolButton;

namespace rgr {

class HowToRead : public QWidget {
 public:
  explicit HowToRead(QWidget* parent = nullptr);

  void SetOpen(bool open);
  bool IsOpen() const;
  QToolButton* Button() const { return button_; }
  QLabel* Text() const { return text_; }

 private:
  QToolButton* button_;
  QLabel* text_;
};

}  // namespace rgr
