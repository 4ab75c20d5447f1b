/*
 * Reads the catalogue of tooth states with quiet queries that show the user no error. Nombres
 * tells a failed query from an empty catalogue, while DatosEstado answers both a failure and an
 * unknown name with default data, so its caller checks for an empty Color.
 */
#include "EstadosOdontograma.h"

#include <QVariant>

#include "clsDB.h"
#include "clsRecordset.h"

bool EstadosOdontograma::Nombres(QStringList& nombres) {
  // The list is emptied before the query, so a failure leaves no names from an earlier call.
  nombres.clear();
  clsRecordset rs;
  if (!db_.AbrirRs(rs, QStringLiteral("SELECT idEstado FROM tlvOdontogramaEstado ORDER BY Sistema DESC, MRU DESC, "
                                      "idEstado"),
                   {.avisarError = false}))
    return false;
  for (; !rs.Eof(); rs.MoveNext()) nombres << rs.Texto(QStringLiteral("idEstado"));
  return true;
}

EstadosOdontograma::Datos EstadosOdontograma::DatosEstado(const QString& nombre) {
  Datos d;
  if (nombre.isEmpty()) return d;
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT Color, Borde, PiezaCompleta, Trazo FROM tlvOdontogramaEstado WHERE "
                                       "idEstado = ?"),
                        {nombre}, {.avisarError = false}) ||
      rs.Eof())
    return d;
  d.Color = rs.Texto(QStringLiteral("Color")).trimmed();
  d.Borde = rs.Texto(QStringLiteral("Borde")).trimmed();
  d.PiezaCompleta = rs.Logico(QStringLiteral("PiezaCompleta"));
  // The path is dropped for a state that covers single faces, which then keep the path they
  // already have.
  if (d.PiezaCompleta) d.Trazo = rs.Texto(QStringLiteral("Trazo")).trimmed();
  return d;
}
