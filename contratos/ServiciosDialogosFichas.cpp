/*
 * Clears the acceptance flag, raises the notice and returns an empty text.
 */
#include "ServiciosDialogosFichas.h"

#include "ServicioVecino.h"

QString ServiciosDialogosFichas::PedirLista(QWidget*, bool, bool& seAcepto) {
  seAcepto = false;
  ServicioVecino::avisarNoDisponible(QStringLiteral("La definición de listas de elementos"));
  return {};
}
