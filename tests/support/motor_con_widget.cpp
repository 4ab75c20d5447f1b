// Compiled as an engine file by the test motor_sin_widgets, which expects
// the build to refuse it: engine libraries never use widgets, even when the
// widget library happens to be on their include path.
#include <QtWidgets/QWidget>

int sinUso() { return sizeof(QWidget) > 0 ? 0 : 1; }
