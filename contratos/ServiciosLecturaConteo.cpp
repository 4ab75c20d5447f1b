/*
 * Refuses each read by emptying the rows and the reference, so nothing from an earlier read can
 * pass for new data.
 */
#include "ServiciosLecturaConteo.h"

#include "ServicioVecino.h"

QString ServiciosLecturaConteo::TextoNoDisponible() {
  return ServicioVecino::textoNoDisponible(QStringLiteral("La lectura de archivos del colector de datos"));
}

bool ServiciosLecturaConteo::LeerArchivo(QWidget*, QList<FilaConteo>& filas, QString& referencia, QString& error) {
  filas.clear();
  referencia.clear();
  error = TextoNoDisponible();
  return false;
}
