/*
 * Lists stored stock checks by page and reads the header of one, both limited by the same context
 * condition. Pagina only describes the table, key and filter and leaves the reading to
 * PaginaGuardados. Leer runs its own query.
 */
#include "ajustes/ChequeosGuardados.h"

#include "ajustes/PaginaGuardados.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"

bool ChequeosGuardados::Pagina(qint32 antesDe, int cuantas, std::vector<Fila>& filas) {
  PaginaGuardados::Consulta c;
  c.tabla = QStringLiteral("ChequeoInventario");
  c.clave = QStringLiteral("idChequeo");
  c.condicion = PaginaGuardados::DelContexto(db_.Sintaxis(), contexto_, c.valores);
  c.sinLeer = QStringLiteral("No se pudieron leer los chequeos de inventario: ");
  return PaginaGuardados::Leer(db_, std::move(c), antesDe, cuantas, kLargoMotivo, filas, motivo_);
}

std::optional<ChequeosGuardados::Encabezado> ChequeosGuardados::Leer(qint32 id) {
  motivo_.clear();
  // The id's placeholder stands first in the statement, so its value must be in the list before
  // the context's are added.
  QVariantList valores{id};
  const QString sql = QStringLiteral("SELECT idChequeo, Fecha, Motivo, idDeposito, Tipo FROM ChequeoInventario "
                                     "WHERE idChequeo = ? AND ") +
                      PaginaGuardados::DelContexto(db_.Sintaxis(), contexto_, valores);
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, sql, valores, {.avisarError = false})) {
    motivo_ = QStringLiteral("No se pudo leer el chequeo de inventario: ") + db_.UltimoError().text();
    return std::nullopt;
  }
  // Not found leaves Motivo() empty, while a failed query fills it; that is how a caller tells the
  // two apart.
  if (rs.Eof()) return std::nullopt;
  Encabezado e;
  e.idChequeo = rs.Entero(QStringLiteral("idChequeo"));
  e.Fecha = rs.Valor(QStringLiteral("Fecha")).toDateTime();
  e.Motivo = rs.Texto(QStringLiteral("Motivo"));
  e.idDeposito = rs.Texto(QStringLiteral("idDeposito"));
  e.Tipo = rs.Entero(QStringLiteral("Tipo"));
  return e;
}
