// The runs the report's tests write reports of, made as the window makes them where the
// decimal mark is a comma.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

#include "run/RunCommand.h"

// The window's example with entry `field` (counted from 1) set to each text in turn.
inline QStringList Example(const QList<std::pair<int, QString>>& changes = {}) {
  QStringList texts{"0", "1", "0,001", "20", "0,5", "0,5", "4", "1", "2", "0,5"};
  for (const auto& [field, text] : changes) texts[field - 1] = text;
  return texts;
}

inline rgr::EntryTexts Entries(const QStringList& texts) {
  rgr::EntryTexts entries;
  for (std::size_t i = 0; i < entries.size(); ++i) entries[i] = texts[int(i)].toStdU16String();
  return entries;
}

inline rgr::RunRecord Run(const rgr::EntryTexts& texts) {
  rgr::RunSetup setup;
  setup.caption = u"rgr";
  setup.separator = u',';
  return rgr::RunCommand(texts, setup);
}
