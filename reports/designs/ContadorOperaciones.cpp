/*
 * Numbers records by key, remembering only the last: keys 5, 5, 6, 5 give 1, 1, 2, 3.
 */
#include "ContadorOperaciones.h"

int ContadorOperaciones::Contar(qint64 registro) {
  if (hayUltimo_ && registro == ultimo_) return valor_;
  hayUltimo_ = true;
  ultimo_ = registro;
  return ++valor_;
}

void ContadorOperaciones::Reiniciar() {
  valor_ = 0;
  hayUltimo_ = false;
  ultimo_ = 0;
}
