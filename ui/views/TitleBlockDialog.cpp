/*
 * Asks for the texts of a report's title page and remembers them for the next time. AskTitleBlock
 * fills the dialog from the stored block, and on acceptance stores what Block() reads back from
 * the fields and returns it.
 */
#include "TitleBlockDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/settings/TitleBlockSettings.h"

namespace rgr {

namespace {
constexpr int kLongest = 80;  // characters: a name or a group still fits its line
}

TitleBlockDialog::TitleBlockDialog(QWidget* parent, const TitleBlock& block) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Титульный лист отчёта"));
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  // Row i edits the member that kTitleFields[i] points to, and Block() goes by the same index, so
  // a field is added in that table and not here.
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    fields_[i] = new QLineEdit(block.*kTitleFields[i].member);
    // A stored text longer than this is cut as the dialog opens.
    fields_[i]->setMaxLength(kLongest);
    fields_[i]->setMinimumWidth(fields_[i]->fontMetrics().averageCharWidth() * 48);
    form->addRow(QString::fromUtf8(kTitleFields[i].label), fields_[i]);
  }
  layout->addLayout(form);
  auto* hint = new QLabel(QStringLiteral("Пустое поле от «Выполнил(а)» до «Проверил(а)» останется на титульном листе "
                                         "линией, чтобы заполнить его от руки; пустые организация, кафедра, "
                                         "дисциплина и город пропускаются."));
  hint->setWordWrap(true);
  layout->addWidget(hint);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Далее…"));
  buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Отмена"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
}

TitleBlock TitleBlockDialog::Block() const {
  TitleBlock block;
  // Spaces at the ends are dropped, so a field holding nothing but spaces counts as empty.
  for (std::size_t i = 0; i < fields_.size(); ++i) block.*kTitleFields[i].member = fields_[i]->text().trimmed();
  return block;
}

std::optional<TitleBlock> AskTitleBlock(QWidget* parent) {
  TitleBlockDialog dialog(parent, StoredTitleBlock());
  // Cancelling returns nothing and leaves the stored block as it was.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  StoreTitleBlock(dialog.Block());
  return dialog.Block();
}

}  // namespace rgr
