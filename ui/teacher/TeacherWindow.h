// "Проверка работ": a teacher's round without a terminal. "Раздать варианты…" makes the
// class's variants (HandOutDialog.h); "Открыть ответы…", or a file dropped on the
// window, checks every student's answer of any file the command line reads and shows
// the class as a sortable table with "верно K из N" above it; "Отчёты…" writes a report
// a student into a folder; "Сохранить сводку…" saves the table as the command line
// writes its summary. "Проверка" → "Допуск…" sets the tolerance answers are judged with
// and checks the class again; a workbook of several sheets offers them in "Лист:". A
// double click on a row opens its variant in the main window, the entries filled in and
// not run. F1 opens the help at the teacher's page. Long steps show their progress and
// can be cancelled; the window keeps repainting meanwhile and takes no other step. The
// status bar tells what the last step did. It opens where it was last closed, or at a
// size a laptop's screen holds.
#pragma once

#include <QMainWindow>
#include <functional>
#include <memory>

#include "classwork/verdicts/ClassCheck.h"

class QAction;
class QComboBox;
class QLabel;
class QSortFilterProxyModel;
class QTableView;

namespace rgr {

class ClassTable;
class HelpWindow;

class TeacherWindow : public QMainWindow {
 public:
  // Shows a variant's entries in the main window, which it opens if need be.
  using VariantOpener = std::function<void(const EntryTexts& entries)>;

  explicit TeacherWindow(VariantOpener openVariant);
  ~TeacherWindow() override;

  static QString Caption();

  void HandOut();
  void AskAndOpenAnswers();
  // Reads and checks the file; false, the reason told, if it could not be or the
  // teacher called it off. The class shown before stays until another is checked.
  bool OpenAnswers(const QString& path);
  void WriteReports();
  void SaveSummary();
  void OpenVariant(const QModelIndex& index);
  // Asks for the tolerance, keeps it, and checks the class shown again with it.
  void ChangeTolerance();
  // The class's file checked again at the workbook's sheet `name`.
  void ChooseSheet(const QString& name);

  QTableView* Table() const { return table_; }
  QLabel* Tally() const { return tally_; }
  QLabel* Notes() const { return notes_; }
  // Shown only for a workbook of several sheets.
  QComboBox* Sheet() const { return sheet_; }
  // Null until F1 first opened it.
  HelpWindow* Help() const { return help_; }
  // Null before a class was checked.
  const CheckedClass* Checked() const { return class_ ? &class_->checked : nullptr; }

 protected:
  // Its place and size are kept for the next time.
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  struct OpenClass {
    QString path;
    std::vector<std::u16string> sheets;  // a workbook's
    std::u16string sheet;                // the one checked
    double tolerance;                    // it was checked with
    CheckedClass checked;
  };

  // Reads the file at `sheet` (empty: as the reader chooses) and checks it with the
  // tolerance kept; false, the reason told, if it could not be or was called off.
  bool Check(const QString& path, const QString& sheet);
  void ShowClass(std::shared_ptr<const OpenClass> opened);
  // The open workbook's sheets, the one checked chosen; hidden but for several.
  void ShowSheets();
  // The steps enabled where they can be taken: none while one runs, the reports and the
  // summary once a class is shown.
  void EnableSteps(bool busy);
  // Runs `step` with the window's steps disabled, so that none starts meanwhile.
  template <class Step>
  auto Busy(Step step);

  VariantOpener openVariant_;
  ClassTable* model_;
  QSortFilterProxyModel* sorted_;
  QTableView* table_;
  QLabel *tally_, *notes_;
  QComboBox* sheet_;
  QWidget* sheetRow_;  // "Лист:" and its box, above the table
  QList<QAction*> steps_;
  QAction *reports_, *summary_;
  std::shared_ptr<const OpenClass> class_;
  HelpWindow* help_ = nullptr;
};

}  // namespace rgr
