#include "comisiones/clsComisionServicio.h"

#include "clsDB.h"
#include "clsRecordset.h"

namespace {

// The same columns in the item's row and in its department's.
const QString kColumnas =
    QStringLiteral("ServicioModo, ServicioMonto, ServicioServidorPredeterminado, ServicioRolPredeterminado");

// The settings of the row the recordset stands on.
void leerAjustes(const clsRecordset& rs, qint16& Modo, Monto& MontoServicio, Monto& PorcentajeTDC,
                 QString& PredeterminarServidor, QString& PredeterminarRol) {
  Modo = static_cast<qint16>(rs.Entero(QStringLiteral("ServicioModo")));
  MontoServicio = rs.MontoCampo(QStringLiteral("ServicioMonto"));
  // No card fee is deducted from what a service's card payment brings.
  PorcentajeTDC = Monto();
  const QString servidor = rs.Texto(QStringLiteral("ServicioServidorPredeterminado")).trimmed();
  const QString rol = rs.Texto(QStringLiteral("ServicioRolPredeterminado")).trimmed();
  // A server without a role (or the other way round) proposes nothing.
  if (!servidor.isEmpty() && !rol.isEmpty()) {
    PredeterminarServidor = servidor;
    PredeterminarRol = rol;
  }
}

}  // namespace

clsComisionServicio::clsComisionServicio(clsDB& db) : db_(db) {}

bool clsComisionServicio::InfoDepartamento(const QString& idItem, qint16& Modo, Monto& MontoServicio, Monto& PorcentajeTDC,
                                           QString& PredeterminarServidor, QString& PredeterminarRol,
                                           bool& ExitoDB) {
  PredeterminarServidor.clear();
  PredeterminarRol.clear();
  ExitoDB = false;
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT ") + kColumnas + QStringLiteral(" FROM ItemServicios WHERE idItem = ?"),
                        {db_.Sintaxis().ValorStrg(idItem, false)}))
    return false;
  ExitoDB = true;
  if (!rs.Eof()) {
    leerAjustes(rs, Modo, MontoServicio, PorcentajeTDC, PredeterminarServidor, PredeterminarRol);
    return true;
  }
  return InfoServicioDepartamento(idItem, Modo, MontoServicio, PorcentajeTDC, PredeterminarServidor, PredeterminarRol);
}

bool clsComisionServicio::InfoServicioDepartamento(const QString& idItem, qint16& Modo, Monto& MontoServicio,
                                                   Monto& PorcentajeTDC, QString& PredeterminarServidor,
                                                   QString& PredeterminarRol) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  clsRecordset rs;
  // Items has none of these columns, so they need no table name.
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT ") + kColumnas +
                            QStringLiteral(" FROM Departamentos D INNER JOIN Items I ON (I.idDepartamento = "
                                           "D.idDepartamento) WHERE D.EsServicio = ") +
                            s.sTrue() + QStringLiteral(" AND I.idItem = ?"),
                        {s.ValorStrg(idItem, false)}) ||
      rs.Eof())
    return false;
  leerAjustes(rs, Modo, MontoServicio, PorcentajeTDC, PredeterminarServidor, PredeterminarRol);
  return true;
}
