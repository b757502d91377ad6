/*
 * Lets a teacher generate a set of variants from a count and a seed, look through it and save it
 * in one or more formats. A change of either input leads to Remake or, when the count shrinks, to
 * cutting the present set; both end in ShowVariants, which refreshes the preview and the save
 * button. variants_ is the shared state: Save writes the very set on show and does not generate it
 * again. The decimal separator is read once, at construction, so the preview and the saved file
 * agree on it.
 */
#include "HandOutDialog.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <charconv>
#include <random>

#include "classwork/handout/MakeVariants.h"
#include "platform/DecimalSeparator.h"
#include "platform/QtText.h"
#include "tables/HandOutFile.h"
#include "ui/handlers/Handler.h"
#include "ui/saving/SaveDialog.h"

namespace rgr {

namespace {

// What a class usually is.
constexpr int kClassSize = 30;

// Two draws are joined so that 64 random bits go into the remainder, which lies between 0 and
// 999999999.
std::uint64_t DrawnSeed() {
  std::random_device device;
  // Kept to nine digits: a teacher copies it by hand.
  return ((std::uint64_t(device()) << 32) ^ device()) % 1000000000;
}

}  // namespace

HandOutDialog::HandOutDialog(QWidget* parent) : QDialog(parent), separator_(DecimalSeparator()) {
  setWindowTitle(QStringLiteral("Раздать варианты"));
  count_ = new QSpinBox;
  count_->setRange(1, kMostVariants);
  count_->setValue(kClassSize);
  count_->setAccessibleName(QStringLiteral("Сколько вариантов"));
  seed_ = new QLineEdit(QString::number(DrawnSeed()));
  // The pattern limits length, not value: twenty digits can exceed what 64 bits hold, and the
  // field can also be emptied. ChosenSeed deals with both.
  seed_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{1,20}")), seed_));
  seed_->setAccessibleName(QStringLiteral("Зерно"));
  seed_->setToolTip(QStringLiteral("С тем же зерном и числом вариантов получится тот же файл"));
  auto* another = new QPushButton(QStringLiteral("Новое зерно"));
  connect(another, &QPushButton::clicked, this, [this] { seed_->setText(QString::number(DrawnSeed())); });
  auto* seedRow = new QHBoxLayout;
  seedRow->addWidget(seed_, 1);
  seedRow->addWidget(another);
  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Сколько вариантов:"), count_);
  form->addRow(QStringLiteral("Зерно:"), seedRow);

  preview_ = new QTableWidget(0, 1 + EntryCount);
  QStringList titles{QStringLiteral("Вариант")};
  for (const Entry& entry : Entries) titles << Text(entry.name);
  preview_->setHorizontalHeaderLabels(titles);
  preview_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  preview_->verticalHeader()->hide();
  preview_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  preview_->setAccessibleName(QStringLiteral("Варианты"));

  saved_ = new QLabel;
  saved_->setWordWrap(true);
  saved_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  saved_->hide();

  // Saving keeps the dialog open: the same set may go out as a workbook and as a quiz.
  auto* buttons = new QDialogButtonBox;
  save_ = buttons->addButton(QStringLiteral("Сохранить…"), QDialogButtonBox::AcceptRole);
  save_->setDefault(true);
  buttons->addButton(QStringLiteral("Закрыть"), QDialogButtonBox::RejectRole);
  // Connected to Save and not to QDialog::accept, which would close the dialog.
  connect(buttons, &QDialogButtonBox::accepted, this, Handler([this] { Save(); }));
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(new QLabel(QStringLiteral("Каждый вариант проверен запуском. Файл сохраняется таблицей "
                                              "(.xlsx, .csv) или банком вопросов Moodle (.xml).")));
  layout->addWidget(preview_, 1);
  layout->addWidget(saved_);
  layout->addWidget(buttons);
  resize(720, 520);

  // The signals are connected only after the starting values are set and the widgets exist,
  // because the slots use preview_, saved_ and save_. The Remake at the end makes the first set.
  connect(count_, &QSpinBox::valueChanged, this, [this](int count) {
    // Fewer variants of a seed are the first of more: typing "300" makes them once.
    if (count <= int(variants_.size())) {
      // Going from 30 to 10 keeps the first ten without running the generator. Growing cannot be
      // done this way, as resize would add blank variants.
      variants_.resize(std::size_t(count));
      ShowVariants();
    } else {
      Remake();
    }
  });
  connect(seed_, &QLineEdit::textChanged, this, [this] { Remake(); });
  Remake();
}

// Gives nothing unless the whole text is a number that fits 64 bits. For example,
// 18446744073709551615 is accepted, while 99999999999999999999 passes the validator but makes
// from_chars report a range error.
std::optional<std::uint64_t> HandOutDialog::ChosenSeed() const {
  const QByteArray digits = seed_->text().toLatin1();
  std::uint64_t seed = 0;
  const auto [end, error] = std::from_chars(digits.begin(), digits.end(), seed);
  if (digits.isEmpty() || error != std::errc() || end != digits.end()) return std::nullopt;
  return seed;
}

void HandOutDialog::Remake() {
  const std::optional<std::uint64_t> seed = ChosenSeed();
  // Without a usable seed the set becomes empty, so the preview clears and saving is disabled; an
  // earlier set is not left on show beside a seed it did not come from.
  variants_ = seed ? MakeVariants(count_->value(), *seed, separator_) : std::vector<EntryTexts>();
  ShowVariants();
}

void HandOutDialog::ShowVariants() {
  save_->setEnabled(!variants_.empty());
  saved_->hide();  // it told of another set
  preview_->setRowCount(int(variants_.size()));
  for (int row = 0; row < int(variants_.size()); ++row) {
    // The table owns its items and deletes the one it replaces, so refilling existing rows leaks
    // nothing. Variants are numbered from 1.
    preview_->setItem(row, 0, new QTableWidgetItem(QString::number(row + 1)));
    for (int column = 0; column < EntryCount; ++column)
      preview_->setItem(row, column + 1, new QTableWidgetItem(Text(variants_[std::size_t(row)][std::size_t(column)])));
  }
}

void HandOutDialog::Save() {
  const std::optional<std::uint64_t> seed = ChosenSeed();
  if (!seed || variants_.empty()) return;
  const QString name = QStringLiteral("Варианты %1 из %2").arg(*seed).arg(variants_.size());
  // The name carries the seed and the count, the two inputs needed to make the set again.
  const SaveChoice choice = AskWhereToSave(this, name + ".xlsx",
                                           {QStringLiteral("Книга Excel (*.xlsx)"), QStringLiteral("CSV (*.csv)"),
                                            QStringLiteral("Банк вопросов Moodle XML (*.xml)")});
  if (choice.path.isEmpty()) return;
  // In the order of the filters above, since choice.format is a filter's index. The typed
  // extension can decide it: "a.csv" typed under the Excel filter comes back with index 1 and is
  // written as CSV.
  const HandOutFormat formats[] = {HandOutFormat::Workbook, HandOutFormat::Csv, HandOutFormat::Moodle};
  SaveHandOut(choice.path, formats[choice.format], variants_, *seed, separator_);
  // Reached only when SaveHandOut returns normally; an exception from it leaves the flag and the
  // label as they were.
  savedAny_ = true;
  saved_->setText(QStringLiteral("Сохранено: ") + QDir::toNativeSeparators(choice.path));
  saved_->show();
}

}  // namespace rgr
