/*
 * Default data form: it captures nothing, leaves valores untouched and reports refusal.
 */
#include "seriales/IFormularioDatosSerial.h"

bool IFormularioDatosSerial::Capturar(QObject*, const QString&, const QString&, QStringList&) { return false; }
