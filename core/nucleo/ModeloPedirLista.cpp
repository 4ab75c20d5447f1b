/*
 * Loads a query's rows into parallel key and text lists, so one index, seleccion_, serves both.
 */
#include "nucleo/ModeloPedirLista.h"

#include "clsDB.h"
#include "clsRecordset.h"

void ModeloPedirLista::EstablecerTabla(const QString& sql, clsDB& db) {
  claves_.clear();
  textos_.clear();
  seleccion_ = -1;
  tablaOK_ = false;
  fallida_ = false;
  if (sql.trimmed().isEmpty()) return;

  clsRecordset rs;
  if (!db.AbrirRs(rs, sql)) {
    fallida_ = true;
    return;
  }
  // Zero rows leaves fallida_ false, unlike a query that failed to open.
  if (rs.Eof()) return;
  for (; !rs.Eof(); rs.MoveNext()) {
    const QString clave = rs.Valor(0).toString();
    claves_ << clave;
    textos_ << rs.Valor(1).toString();
    // Keys A, B, B with cache_ B end at index 2.
    if (clave == cache_) seleccion_ = static_cast<int>(claves_.size()) - 1;
  }
  if (seleccion_ < 0) seleccion_ = 0;
  tablaOK_ = true;
}

QString ModeloPedirLista::Clave(int indice) const {
  if (indice < 0 || indice >= claves_.size()) return {};
  return claves_.at(indice);
}

void ModeloPedirLista::Seleccionar(int indice) {
  // With three rows, index 3 becomes -1, so Respuesta gives an empty key.
  seleccion_ = (indice >= 0 && indice < claves_.size()) ? indice : -1;
}
