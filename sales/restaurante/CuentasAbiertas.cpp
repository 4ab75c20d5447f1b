/*
 * Reads the open accounts of an ambient into memory, in order of number, by running the shared
 * ConsultaCuentasAbiertas query in its short form. An empty ambiente lists the accounts of all
 * ambients.
 */
#include "restaurante/CuentasAbiertas.h"

#include "clsDB.h"
#include "clsRecordset.h"
#include "restaurante/ConsultaCuentasAbiertas.h"

bool CuentasAbiertas::Leer(clsDB& db, const QString& ambiente, qint32 excluida, std::vector<CuentaAbierta>& cuentas) {
  // Cleared before the query, so a failed read leaves an empty list; only the return value tells
  // it from having no accounts.
  cuentas.clear();
  ConsultaCuentasAbiertas::Filtro f;
  f.Ambiente = ambiente;
  clsRecordset rs;
  if (!db.AbrirRsParam(rs,
                       ConsultaCuentasAbiertas::SQL(db.Sintaxis(), f, true) +
                           QStringLiteral(" AND V.idVenta <> ? ORDER BY V.idVenta"),
                       {excluida}, {.soloAvance = true}))
    return false;
  for (; !rs.Eof(); rs.MoveNext()) {
    CuentaAbierta c;
    c.idVenta = rs.Entero(QStringLiteral("idVenta"));
    c.Ambiente = rs.Texto(QStringLiteral("Ambiente"));
    c.Mesa = rs.Texto(QStringLiteral("Mesa"));
    c.idUsuario = rs.Texto(QStringLiteral("idUsuario"));
    c.FechaCreacion = rs.FechaHora(QStringLiteral("FechaCreacion"));
    c.GranTotal = rs.MontoCampo(QStringLiteral("GranTotal"));
    cuentas.push_back(c);
  }
  return true;
}
