#include "restaurante/CuentasAbiertas.h"

#include "clsDB.h"
#include "clsRecordset.h"

bool CuentasAbiertas::Leer(clsDB& db, const QString& ambiente, std::vector<CuentaAbierta>& cuentas) {
  cuentas.clear();
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  clsRecordset rs;
  if (!db.AbrirRs(rs, QStringLiteral("SELECT idVenta, Mesa, idCliente, GranTotal FROM Ventas WHERE Ambiente = ") +
                          s.Strg(ambiente, false) + QStringLiteral(" AND Mesa IS NOT NULL AND VentaRealizada = ") +
                          s.sFalse() + QStringLiteral(" AND Anulado = ") + s.sFalse() +
                          QStringLiteral(" ORDER BY idVenta")))
    return false;
  for (; !rs.Eof(); rs.MoveNext())
    cuentas.push_back({rs.Entero(QStringLiteral("idVenta")), rs.Texto(QStringLiteral("Mesa")),
                       rs.Texto(QStringLiteral("idCliente")), rs.MontoCampo(QStringLiteral("GranTotal"))});
  return true;
}
