/*
 * Asks for a tolerance and keeps it in the settings. `AskTolerance` opens the dialog on the stored
 * value and writes back what was confirmed; `StoredTolerance` reads it for a check. Typed and
 * stored values pass the same range test, `Fits`, so callers get a number within range or none.
 */
#include "ToleranceDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "classwork/variants/Answer.h"
#include "platform/LocaleNumberTexts.h"
#include "ui/settings/ProgramSettings.h"

namespace rgr {

namespace {

const QString kKey = QStringLiteral("teacher/tolerance");

// Both ends belong to the range. NaN fails both comparisons and so does not fit.
bool Fits(double tolerance) { return tolerance >= 0 && tolerance <= kMostTolerance; }

}  // namespace

ToleranceDialog::ToleranceDialog(QWidget* parent, double current) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Допуск"));
  field_ = new QLineEdit(qt::RealText(current, 15));
  field_->setAccessibleName(QStringLiteral("Относительный допуск"));
  field_->setToolTip(QStringLiteral("Например, 1E-6; 0 — ответ должен совпасть с цифрами, которые показывает окно"));
  hint_ = new QLabel(QStringLiteral("Нужно число от 0 до %1, например 1E-6.").arg(qt::RealText(kMostTolerance, 15)));
  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Допуск:"), field_);
  auto* buttons = new QDialogButtonBox;
  ok_ = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
  ok_->setDefault(true);
  buttons->addButton(QStringLiteral("Отмена"), QDialogButtonBox::RejectRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  auto* about = new QLabel(QStringLiteral("Ответ принимается, если он отличается от вычисленного интеграла не больше "
                                          "чем на эту долю. При 0 ответ должен совпасть с числом, которое показывает окно."));
  about->setWordWrap(true);
  layout->addWidget(about);
  layout->addLayout(form);
  layout->addWidget(hint_);
  layout->addWidget(buttons);
  const auto check = [this] {
    const bool fits = Chosen().has_value();
    ok_->setEnabled(fits);
    hint_->setVisible(!fits);
  };
  connect(field_, &QLineEdit::textChanged, this, check);
  // Run once by hand, since the field was filled before the signal was connected. A disabled OK
  // also stops Enter from accepting.
  check();
}

std::optional<double> ToleranceDialog::Chosen() const {
  const WrittenNumber typed = ReadWrittenNumber(field_->text().toStdU16String());
  const double tolerance = double(typed.value) + 0.0;  // "-0" as 0
  // "1E-6" passes; "0,5" is a number but above 0.1, so it gives nothing, as does text that is no
  // number.
  if (typed.kind != WrittenNumber::Number || !Fits(tolerance)) return std::nullopt;
  return tolerance;
}

double StoredTolerance() {
  bool number = false;
  const double stored = ProgramSettings()->value(kKey, 0).toDouble(&number);
  // A settings value edited into text or out of range counts as 0, the strictest.
  return number && Fits(stored) ? stored : 0;
}

std::optional<double> AskTolerance(QWidget* parent) {
  ToleranceDialog dialog(parent, StoredTolerance());
  // Read while the dialog still exists; cancelling leaves the settings untouched.
  const std::optional<double> chosen = dialog.exec() == QDialog::Accepted ? dialog.Chosen() : std::nullopt;
  if (!chosen) return std::nullopt;
  const std::unique_ptr<QSettings> settings = ProgramSettings();
  settings->setValue(kKey, *chosen);
  // Written out at once, as the next reader opens a settings object of its own.
  settings->sync();
  return chosen;
}

}  // namespace rgr
