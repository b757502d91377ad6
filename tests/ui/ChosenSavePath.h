// Answers the save dialog without showing it, for one test: the path and filter "the
// user chose", and what the dialog was asked with.
#pragma once

#include <QStringList>

#include "ui/saving/SaveDialog.h"

class ChosenSavePath {
 public:
  explicit ChosenSavePath(QString path, int format = 0) {
    previous_ = rgr::SaveChooserInUse();
    rgr::SaveChooserInUse() = [this, path, format](QWidget*, const QString& suggested, const QStringList& filters) {
      ++asked;
      suggestedName = suggested;
      offered = filters;
      return rgr::SaveChoice{path, format};
    };
  }
  ~ChosenSavePath() { rgr::SaveChooserInUse() = previous_; }
  ChosenSavePath(const ChosenSavePath&) = delete;
  ChosenSavePath& operator=(const ChosenSavePath&) = delete;

  int asked = 0;
  QString suggestedName;
  QStringList offered;

 private:
  rgr::SaveChooser previous_;
};
