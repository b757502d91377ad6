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

#include "ui/settings/ProgramSettings.h"

namespace rgr {

namespace {

ClassReports Stored() {
  const std::unique_ptr<QSettings> settings = ProgramSettings();
  ClassReports reports;
  reports.folder = settings->value(QStringLiteral("class-reports/folder"), QDir::homePath()).toString();
  reports.odt = settings->value(QStringLiteral("class-reports/odt"), false).toBool();
  reports.forClass.group = settings->value(QStringLiteral("class-reports/group")).toString();
  reports.forClass.checker = settings->value(QStringLiteral("class-reports/checker")).toString();
  return reports;
}

void Store(const ClassReports& reports) {
  const std::unique_ptr<QSettings> settings = ProgramSettings();
  settings->setValue(QStringLiteral("class-reports/folder"), reports.folder);
  settings->setValue(QStringLiteral("class-reports/odt"), reports.odt);
  settings->setValue(QStringLiteral("class-reports/group"), reports.forClass.group);
  settings->setValue(QStringLiteral("class-reports/checker"), reports.forClass.checker);
  settings->sync();
}

}  // namespace

ClassReportsDialog::ClassReportsDialog(QWidget* parent, const ClassReports& last) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Отчёты"));
  folder_ = new QLineEdit(last.folder);
  auto* browse = new QPushButton(QStringLiteral("Выбрать…"));
  connect(browse, &QPushButton::clicked, this, [this] {
    const QString chosen = QFileDialog::getExistingDirectory(this, QStringLiteral("Папка для отчётов"), folder_->text());
    if (!chosen.isEmpty()) folder_->setText(chosen);
  });
  auto* folderRow = new QHBoxLayout;
  folderRow->addWidget(folder_, 1);
  folderRow->addWidget(browse);
  format_ = new QComboBox;
  format_->addItems({QStringLiteral("PDF"), QStringLiteral("OpenDocument (ODT)")});
  format_->setCurrentIndex(last.odt ? 1 : 0);
  group_ = new QLineEdit(last.forClass.group);
  checker_ = new QLineEdit(last.forClass.checker);
  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Папка:"), folderRow);
  form->addRow(QStringLiteral("Формат:"), format_);
  form->addRow(QStringLiteral("Группа:"), group_);
  form->addRow(QStringLiteral("Проверил(а):"), checker_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel);
  buttons->addButton(QStringLiteral("Написать"), QDialogButtonBox::AcceptRole)->setDefault(true);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(buttons);
  resize(520, sizeHint().height());
}

ClassReports ClassReportsDialog::Chosen() const {
  ClassReports reports;
  reports.folder = folder_->text().trimmed();
  reports.odt = format_->currentIndex() == 1;
  reports.forClass.group = group_->text().trimmed();
  reports.forClass.checker = checker_->text().trimmed();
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
