// Asked before a class's reports are written: the folder, the format, and the title
// page's fields for the whole class (a student's own columns win over them; who did the
// work and the variant are each student's), filled with what was given last time and
// kept once "Написать" is pressed.
#pragma once

#include <QDialog>
#include <QList>
#include <optional>

#include "report/Report.h"
#include "report/content/TitleBlock.h"

class QComboBox;
class QLineEdit;

namespace rgr {

struct ClassReports {
  QString folder;
  ReportFormat format = ReportFormat::Pdf;
  TitleBlock forClass;
};

class ClassReportsDialog : public QDialog {
 public:
  ClassReportsDialog(QWidget* parent, const ClassReports& last);
  ClassReports Chosen() const;

  QLineEdit* Folder() const { return folder_; }
  QComboBox* Format() const { return format_; }
  // The class's field of the title page with the label `label` ("Группа:"); null if none.
  QLineEdit* Field(const QString& label) const;

 private:
  QLineEdit* folder_;
  QComboBox* format_;
  QList<QLineEdit*> fields_;  // in the order of kClassFields
};

// What the user confirmed, now kept for next time; nothing if they cancelled.
std::optional<ClassReports> AskClassReports(QWidget* parent);

}  // namespace rgr
