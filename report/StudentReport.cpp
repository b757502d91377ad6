/*
 * Fills a student's title block from the variant, falling back on the class's, and builds the path
 * of the report's file.
 */
#include "StudentReport.h"

#include <QDir>

#include "classwork/variants/ClassColumns.h"
#include "platform/QtText.h"

namespace rgr {

namespace {

QString Either(const std::u16string& own, const QString& forClass) { return own.empty() ? forClass : Text(own); }

}  // namespace

TitleBlock StudentTitleBlock(const Variant& variant, const TitleBlock& forClass) {
  TitleBlock block = forClass;
  // Columns and title fields meet by key. A field no column matches keeps the class's value from
  // the copy above.
  for (const TitleField& title : kTitleFields)
    for (const ClassColumn& column : kClassColumns)
      if (column.titleKey == title.key) block.*title.member = Either(variant.*column.field, forClass.*title.member);
  return block;
}

QString StudentReportPath(const QString& folder, const std::u16string& name, ReportFormat format) {
  return QDir(folder).filePath(Text(name) + u'.' + ExtensionOf(format));
}

}  // namespace rgr
