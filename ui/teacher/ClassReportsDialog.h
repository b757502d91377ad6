// Asked before a class's reports are written: the folder, PDF or ODT, and the title
// page's fields for the whole class (a student's own columns win over them), filled
// with what was given last time and kept once "Написать" is pressed.
#pragma once

#include <QDialog>
#include <optional>

#include "report/TitleBlock.h"

class QComboBox;
class QLineEdit;

namespace rgr {

struct ClassReports {
  QString folder;
  bool odt = false;
  TitleBlock forClass;
};

class ClassReportsDialog : public QDialog {
 public:
  ClassReportsDialog(QWidget* parent, const ClassReports& last);
  ClassReports Chosen() const;

  QLineEdit* Folder() const { return folder_; }
  QComboBox* Format() const { return format_; }
  QLineEdit* Group() const { return group_; }
  QLineEdit* Checker() const { return checker_; }

 private:
  QLineEdit *folder_, *group_, *checker_;
  QComboBox* format_;
};

// What the user confirmed, now kept for next time; nothing if they cancelled.
std::optional<ClassReports> AskClassReports(QWidget* parent);

}  // namespace rgr
