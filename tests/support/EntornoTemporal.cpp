/*
 * Saves VELMORA_HOME before replacing it, with a flag that tells an empty value from an unset one.
 */
#include "EntornoTemporal.h"

#include <QtGlobal>

EntornoTemporal::EntornoTemporal() {
  habiaAnterior_ = qEnvironmentVariableIsSet("VELMORA_HOME");
  anterior_ = qgetenv("VELMORA_HOME");
  qputenv("VELMORA_HOME", dir_.path().toLocal8Bit());
}

EntornoTemporal::~EntornoTemporal() {
  if (habiaAnterior_) qputenv("VELMORA_HOME", anterior_);
  else qunsetenv("VELMORA_HOME");
}
