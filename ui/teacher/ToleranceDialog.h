// "Допуск…": the relative tolerance the window's check grants an answer, 0 asking for
// the very digits the main window shows. Typed as a student types a number (either
// decimal mark, "1E-6"), from 0 to 0.1; kept in the settings for the next check.
#pragma once

#include <QDialog>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace rgr {

inline constexpr double kMostTolerance = 0.1;

class ToleranceDialog : public QDialog {
 public:
  ToleranceDialog(QWidget* parent, double current);

  QLineEdit* Field() const { return field_; }
  QPushButton* OkButton() const { return ok_; }
  // What the field says; nothing while it is no tolerance.
  std::optional<double> Chosen() const;

 private:
  QLineEdit* field_;
  QLabel* hint_;
  QPushButton* ok_;
};

// The tolerance kept, 0 where none is or the settings hold none that fits.
double StoredTolerance();

// The tolerance the teacher confirmed, now kept; nothing if they cancelled.
std::optional<double> AskTolerance(QWidget* parent);

}  // namespace rgr
