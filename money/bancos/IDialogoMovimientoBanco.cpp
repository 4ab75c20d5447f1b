/*
 * Supplies the delay choices and the default dialog, which shows a notice and refuses.
 */
#include "bancos/IDialogoMovimientoBanco.h"

#include <algorithm>

#include "mensajes/ServicioMensajes.h"
#include "ServicioVecino.h"

QVector<qint32> IDialogoMovimientoBanco::Diferimientos(qint32 actual) {
  QVector<qint32> r{0, 12, 24, 36, 48, 60, 72};
  // 30 is sorted in between 24 and 36; a negative value adds nothing, because -1 is appended after
  // the sort.
  if (actual >= 0 && !r.contains(actual)) {
    r.push_back(actual);
    std::sort(r.begin(), r.end());
  }
  r.push_back(-1);
  return r;
}

bool IDialogoMovimientoBanco::Pedir(const PreguntaMovimientoBanco& pregunta, RespuestaMovimientoBanco&) {
  ServicioMensajes::MsgBox(
      ServicioVecino::textoNoDisponible(QStringLiteral("La ventana de parámetros de movimientos bancarios")),
      vb::Exclamation, pregunta.Titulo);
  return false;
}
