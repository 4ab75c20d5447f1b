#include "ajustes/ChequeosGuardados.h"

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"

namespace {
// The company, branch and inventory a stored check must carry.
const QString kDelContexto = QStringLiteral("idCompania = ? AND idSedeCompania = ? AND Inv = ?");
}  // namespace

bool ChequeosGuardados::Pagina(qint32 antesDe, int cuantas, std::vector<Fila>& filas) {
  motivo_.clear();
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  QVariantList valores{s.ValorStrg(contexto_.Compania, false), s.ValorStrg(contexto_.Sede, false),
                       s.ValorStrg(contexto_.Inventario, false)};
  QString sql = QStringLiteral("SELECT idChequeo, Fecha, RealizadoPor, Motivo FROM ChequeoInventario WHERE ") +
                kDelContexto;
  if (antesDe > 0) {
    sql += QStringLiteral(" AND idChequeo < ?");
    valores << antesDe;
  }
  sql += QStringLiteral(" ORDER BY idChequeo DESC");
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, s.LimitarRegistrosSQL(cuantas > 0 ? cuantas : 1, sql), valores, {.avisarError = false})) {
    motivo_ = QStringLiteral("No se pudieron leer los chequeos de inventario: ") + db_.UltimoError().text();
    return false;
  }
  std::vector<Fila> leidas;
  for (; !rs.Eof(); rs.MoveNext()) {
    Fila f;
    f.idChequeo = rs.Entero(QStringLiteral("idChequeo"));
    f.Fecha = rs.Valor(QStringLiteral("Fecha")).toDateTime();
    f.RealizadoPor = rs.Texto(QStringLiteral("RealizadoPor"));
    f.Motivo = rs.Texto(QStringLiteral("Motivo")).left(kLargoMotivo);
    leidas.push_back(std::move(f));
  }
  filas = std::move(leidas);
  return true;
}

std::optional<ChequeosGuardados::Encabezado> ChequeosGuardados::Leer(qint32 id) {
  motivo_.clear();
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT idChequeo, Fecha, Motivo, idDeposito, Tipo FROM ChequeoInventario "
                                       "WHERE idChequeo = ? AND ") +
                            kDelContexto,
                        {id, s.ValorStrg(contexto_.Compania, false), s.ValorStrg(contexto_.Sede, false),
                         s.ValorStrg(contexto_.Inventario, false)},
                        {.avisarError = false})) {
    motivo_ = QStringLiteral("No se pudo leer el chequeo de inventario: ") + db_.UltimoError().text();
    return std::nullopt;
  }
  if (rs.Eof()) return std::nullopt;
  Encabezado e;
  e.idChequeo = rs.Entero(QStringLiteral("idChequeo"));
  e.Fecha = rs.Valor(QStringLiteral("Fecha")).toDateTime();
  e.Motivo = rs.Texto(QStringLiteral("Motivo"));
  e.idDeposito = rs.Texto(QStringLiteral("idDeposito"));
  e.Tipo = rs.Entero(QStringLiteral("Tipo"));
  return e;
}
