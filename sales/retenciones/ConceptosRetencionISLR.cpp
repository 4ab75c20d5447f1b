#include "retenciones/ConceptosRetencionISLR.h"

#include "clsDB.h"
#include "clsRecordset.h"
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
    case TablasRetencionISLR::Lectura::NoEncontrado: {
      // Tables that hold no concept yet (made by an upgrade, never filled)
      // know no concept to refuse either.
      clsRecordset rs;
      if (!db_.AbrirRs(rs, db_.Sintaxis().LimitarRegistrosSQL(1, QStringLiteral("SELECT idRetencion FROM TablaRetenciones")),
                       {.soloAvance = true, .avisarError = false}))
        return Resultado::Error;
      return rs.Eof() ? Resultado::Encontrado : Resultado::NoEncontrado;
    }
    case TablasRetencionISLR::Lectura::Encontrado:
      break;
  }
  descripcion = c.descripcion;
  return Resultado::Encontrado;
}
