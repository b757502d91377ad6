// "Раздать варианты": how many variants and from which seed, the variants themselves in
// a table as soon as either changes, and "Сохранить…" to write them as a workbook, as
// CSV or as a Moodle question bank, chosen in the file dialog, as often as wanted: the
// dialog stays open until "Закрыть" or Esc. The seed is shown, so that the same file
// can be made again; "Новое зерно" draws another.
#pragma once

#include <QDialog>
#include <cstdint>
#include <optional>
#include <vector>

#include "run/Entries.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace rgr {

class HandOutDialog : public QDialog {
 public:
  explicit HandOutDialog(QWidget* parent);

  QSpinBox* Count() const { return count_; }
  QLineEdit* Seed() const { return seed_; }
  QTableWidget* Preview() const { return preview_; }
  QPushButton* SaveButton() const { return save_; }
  // Where the variants shown were last saved; hidden until they are.
  QLabel* SavedTo() const { return saved_; }
  const std::vector<EntryTexts>& Variants() const { return variants_; }
  // Whether any set was saved since the dialog opened.
  bool SavedAny() const { return savedAny_; }

  // Asks where, then writes the variants shown and says where they went.
  void Save();

 private:
  std::optional<std::uint64_t> ChosenSeed() const;
  // The seed's variants made anew, then shown.
  void Remake();
  void ShowVariants();

  QSpinBox* count_;
  QLineEdit* seed_;
  QTableWidget* preview_;
  QPushButton* save_;
  QLabel* saved_;
  std::vector<EntryTexts> variants_;
  bool savedAny_ = false;
  char16_t separator_;
};

}  // namespace rgr
