/*
 * Chooses a student's title block field by field, so one block can mix the variant's own values
 * with the class's, and composes the path of the report's file. Both are plain computations that
 * touch no file.
 */
#include "StudentReport.h"

#include <QDir>

#include "platform/QtText.h"

namespace rgr {

namespace {

// Tests for emptiness alone: a value of spaces counts as the student's own.
QString Either(const std::u16string& own, const QString& forClass) { return own.empty() ? forClass : Text(own); }

}  // namespace

TitleBlock StudentTitleBlock(const Variant& variant, const TitleBlock& forClass) {
  TitleBlock block;
  block.author = Either(variant.name, forClass.author);
  block.group = Either(variant.group, forClass.group);
  block.variant = Either(variant.id, forClass.variant);
  block.checker = Either(variant.checker, forClass.checker);
  block.organisation = Either(variant.organisation, forClass.organisation);
  block.department = Either(variant.department, forClass.department);
  block.discipline = Either(variant.discipline, forClass.discipline);
  block.city = Either(variant.city, forClass.city);
  return block;
}

QString StudentReportPath(const QString& folder, const std::u16string& name, ReportFormat format) {
  // Joins text without creating the folder: "r", "a" and an extension "pdf" give "r/a.pdf".
  return QDir(folder).filePath(Text(name) + u'.' + ExtensionOf(format));
}

}  // namespace rgr
