#include "taxes/QuincenaRetencion.h"

QuincenaRetencion::QuincenaRetencion(const QDate& mes, qint32 mitad) : mitad_(mitad == 2 ? 2 : 1) {
  const QDate primero(mes.year(), mes.month(), 1);
  if (mitad_ == 1) {
    desde_ = primero;
    hasta_ = primero.addDays(15);
  } else {
    desde_ = primero.addDays(15);
    hasta_ = primero.addMonths(1);
  }
}
