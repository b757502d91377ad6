/*
 * Asks for the folder, the format and the title page fields that a class shares. AskClassReports
 * fills the dialog from the stored settings, runs it modally, and on acceptance reads the widgets
 * back, stores the result and returns it; a cancel stores nothing. The title fields are matched
 * with their edit boxes by position alone: the constructor, Field and Chosen each call
 * ClassFields() again, so its order has to be the same on each call.
 */
#include "ClassReportsDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>
#include <vector>

#include "ui/settings/ProgramSettings.h"
#include "ui/settings/TitleBlockSettings.h"

namespace rgr {

namespace {

// The title page's fields one class shares: all but the student's own.
std::vector<TitleField> ClassFields() {
  std::vector<TitleField> fields;
  // Fields are told apart by their member pointers, so rewording a label does not change which
  // ones are left out. The order of kTitleFields is kept.
  for (const TitleField& f : kTitleFields)
    if (f.member != &TitleBlock::author && f.member != &TitleBlock::variant) fields.push_back(f);
  return fields;
}

// A position here is also the combo box index and the position in kFormatNames: index 1 is ODT in
// all three. A format added to one array needs its partner at the same place in the other.
constexpr ReportFormat kFormats[] = {ReportFormat::Pdf, ReportFormat::Odt, ReportFormat::Docx};
const char* const kFormatNames[] = {"PDF", "OpenDocument (ODT)", "Документ Word (DOCX)"};

const QString kGroup = QStringLiteral("class-reports");

ClassReports Stored() {
  const std::unique_ptr<QSettings> settings = ProgramSettings();
  ClassReports reports;
  reports.folder = settings->value(kGroup + "/folder", QDir::homePath()).toString();
  // A stored word that ReportFormatOf does not know gives PDF instead of an error.
  reports.format = ReportFormatOf(settings->value(kGroup + "/format", QStringLiteral("pdf")).toString()).value_or(ReportFormat::Pdf);
  reports.forClass = StoredTitleBlock(kGroup);  // the student's own fields are never stored there
  return reports;
}

void Store(const ClassReports& reports) {
  StoreTitleBlock(reports.forClass, kGroup);
  const std::unique_ptr<QSettings> settings = ProgramSettings();
  settings->setValue(kGroup + "/folder", reports.folder);
  settings->setValue(kGroup + "/format", ExtensionOf(reports.format));
  settings->sync();
}

}  // namespace

ClassReportsDialog::ClassReportsDialog(QWidget* parent, const ClassReports& last) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Отчёты"));
  folder_ = new QLineEdit(last.folder);
  folder_->setAccessibleName(QStringLiteral("Папка"));
  auto* browse = new QPushButton(QStringLiteral("Выбрать…"));
  connect(browse, &QPushButton::clicked, this, [this] {
    // A cancelled folder dialog returns an empty string, which must not wipe out the folder
    // already in the field.
    const QString chosen = QFileDialog::getExistingDirectory(this, QStringLiteral("Папка для отчётов"), folder_->text());
    if (!chosen.isEmpty()) folder_->setText(chosen);
  });
  auto* folderRow = new QHBoxLayout;
  folderRow->addWidget(folder_, 1);
  folderRow->addWidget(browse);
  format_ = new QComboBox;
  for (int i = 0; i < int(std::size(kFormats)); ++i) {
    format_->addItem(QString::fromUtf8(kFormatNames[i]));
    // The first item added becomes current by itself, so a format missing from kFormats would
    // leave PDF selected and the index valid for Chosen.
    if (kFormats[i] == last.format) format_->setCurrentIndex(i);
  }
  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Папка:"), folderRow);
  form->addRow(QStringLiteral("Формат:"), format_);
  format_->setAccessibleName(QStringLiteral("Формат"));  // else a screen reader names it by its value
  for (const TitleField& f : ClassFields()) {
    auto* field = new QLineEdit(last.forClass.*f.member);
    // Appended in ClassFields() order, which is what lets Field and Chosen find the box for a
    // title field by its index.
    fields_ << field;
    form->addRow(QString::fromUtf8(f.label), field);
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel);
  buttons->addButton(QStringLiteral("Написать"), QDialogButtonBox::AcceptRole)->setDefault(true);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(buttons);
  resize(560, sizeHint().height());
}

// The whole label has to match, its colon included; the index found in ClassFields() then picks
// the box from fields_.
QLineEdit* ClassReportsDialog::Field(const QString& label) const {
  const std::vector<TitleField> fields = ClassFields();
  for (std::size_t i = 0; i < fields.size(); ++i)
    if (QString::fromUtf8(fields[i].label) == label) return fields_[qsizetype(i)];
  return nullptr;
}

ClassReports ClassReportsDialog::Chosen() const {
  ClassReports reports;
  reports.folder = folder_->text().trimmed();
  reports.format = kFormats[format_->currentIndex()];
  const std::vector<TitleField> fields = ClassFields();
  // Spaces around a value are cut, so a field holding only spaces comes back empty. The author and
  // the variant are not touched here and keep their defaults.
  for (std::size_t i = 0; i < fields.size(); ++i) reports.forClass.*fields[i].member = fields_[qsizetype(i)]->text().trimmed();
  return reports;
}

std::optional<ClassReports> AskClassReports(QWidget* parent) {
  ClassReportsDialog dialog(parent, Stored());
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const ClassReports chosen = dialog.Chosen();
  Store(chosen);
  return chosen;
}

}  // namespace rgr
