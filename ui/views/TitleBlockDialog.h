// Asked before a report is saved: the title page's block, filled with what was given
// last time. "Далее" keeps it for the next time and goes on to the file dialog; a field
// left empty is a line to fill in by hand.
#pragma once

#include <QDialog>
#include <array>
#include <optional>

#include "report/content/TitleBlock.h"

class QLineEdit;

namespace rgr {

class TitleBlockDialog : public QDialog {
 public:
  TitleBlockDialog(QWidget* parent, const TitleBlock& block);
  TitleBlock Block() const;
  // In the order of kTitleFields.
  QLineEdit* Field(int index) const { return fields_[std::size_t(index)]; }

 private:
  std::array<QLineEdit*, std::size(kTitleFields)> fields_;
};

// The block the user confirmed, now stored; nothing if they cancelled.
std::optional<TitleBlock> AskTitleBlock(QWidget* parent);

}  // namespace rgr
