#include "retenciones/ConceptosRetencionISLR.h"

#include "clsDB.h"
#include "taxes/TablasRetencionISLR.h"

ConceptosRetencionISLR::Resultado ConceptosRetencionISLR::Buscar(const QString& codigo, qint32 persona,
                                                                qint32 domicilio, QString& descripcion) {
  descripcion.clear();
  if (!db_.ExisteTabla(QStringLiteral("TablaRetenciones")) ||
      !db_.ExisteTabla(QStringLiteral("TablaRetencionesDetalle")))
    return Resultado::Encontrado;
  // A stored sale keeps the concept it was made with, even one retired
  // since: no filter on country or active flag here.
  TablasRetencionISLR::Concepto c;
  switch (TablasRetencionISLR(db_).LeerConcepto(codigo, persona, domicilio, c)) {
    case TablasRetencionISLR::Lectura::Error:
      return Resultado::Error;
    case TablasRetencionISLR::Lectura::NoEncontrado:
      return Resultado::NoEncontrado;
    case TablasRetencionISLR::Lectura::Encontrado:
      break;
  }
  descripcion = c.descripcion;
  return Resultado::Encontrado;
}
