// Must not compile: the number texts are built without Qt's include paths.
#include <QString>
