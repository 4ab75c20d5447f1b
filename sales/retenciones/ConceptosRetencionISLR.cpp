#include "retenciones/ConceptosRetencionISLR.h"

#include "clsDB.h"
#include "clsRecordset.h"

ConceptosRetencionISLR::Resultado ConceptosRetencionISLR::Buscar(const QString& codigo, qint32 persona,
                                                                qint32 domicilio, QString& descripcion) {
  descripcion.clear();
  if (!db_.ExisteTabla(QStringLiteral("TablaRetenciones")) ||
      !db_.ExisteTabla(QStringLiteral("TablaRetencionesDetalle")))
    return Resultado::Encontrado;
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT R.Descripcion FROM TablaRetencionesDetalle D INNER JOIN "
                                       "TablaRetenciones R ON D.idRetencion = R.idRetencion WHERE D.idRetencion = ? "
                                       "AND D.PersoneriaBeneficiario = ? AND D.DomicilioBeneficiario = ?"),
                        {codigo, persona, domicilio}, {.soloAvance = true, .avisarError = false}))
    return Resultado::Error;
  if (rs.Eof()) return Resultado::NoEncontrado;
  descripcion = rs.Texto(QStringLiteral("Descripcion"));
  return Resultado::Encontrado;
}
