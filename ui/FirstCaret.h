// A line edit's first caret report made before it can ever have the focus. Qt's line
// control reports its caret as moved the first time it places it, even at 0 where it
// already was; a field that is empty when the Tab key first reaches it would report
// that move before its change of focus, and a screen reader (Orca) then takes the focus
// as already known and says nothing of the field.
#pragma once

class QApplication;

namespace rgr {

// Every line edit of the application, whatever window it is in, as it is first polished.
void ReportFirstCaretEarly(QApplication& application);

}  // namespace rgr
