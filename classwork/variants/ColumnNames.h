// The names a header line may give the columns of a variants file, in either alphabet.
#pragma once

#include <optional>
#include <string_view>

#include "classwork/variants/VariantsFile.h"

namespace rgr {

// The column a header field names, whatever its case, blanks around it, and Cyrillic
// letters typed for the Latin ones that look the same ("Хn" for "Xn").
std::optional<VariantColumn> ColumnNamed(std::u16string_view field);

// The name a message calls the column by.
std::u16string_view ColumnTitle(VariantColumn column);

}  // namespace rgr
