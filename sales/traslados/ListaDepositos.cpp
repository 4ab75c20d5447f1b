/*
 * Builds one query from the filter flags and keeps the warehouse codes it returns. Llenar settles
 * the inventory first, then looks up whether the user has rights of his own, which decides between
 * the joined and the plain query; the flags then add conditions to whichever was chosen. codigos_
 * and seleccion_ change only once the final query has opened, so a failed call keeps the previous
 * list.
 */
#include "traslados/ListaDepositos.h"

#include <QVariant>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "traslados/PosteoTraslado.h"

bool ListaDepositos::Llenar(const Filtro& f, QString& inv) {
  if (inv.isEmpty()) inv = inventarioActual_;
  if (f.Sistema && !PosteoTraslado::AsegurarDepositoBloqueo(db_, inv)) return false;
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  clsRecordset rs;
  bool conDerechos = false;
  if (!f.Sistema) {
    if (!db_.AbrirRsParam(rs,
                          s.LimitarRegistrosSQL(1, QStringLiteral("SELECT idDeposito FROM UsuariosDepositos WHERE "
                                                                  "idUsuario = ?")),
                          {s.ValorStrg(usuario_, false)}, {.avisarError = false}))
      return false;
    // The lookup does not filter by inventory: a user whose rights are all in another inventory
    // still gets the joined query, and it finds no rows for this one.
    conDerechos = !rs.Eof();
  }
  QString sql;
  QVariantList valores;
  if (conDerechos) {
    sql = QStringLiteral("SELECT D.idDeposito FROM Depositos D INNER JOIN UsuariosDepositos UD ON (D.Inv = UD.Inv "
                         "AND D.idDeposito = UD.idDeposito) WHERE D.Inv = ? AND UD.idUsuario = ?");
    valores << s.ValorStrg(inv, false) << s.ValorStrg(usuario_, false);
  } else {
    sql = QStringLiteral("SELECT D.idDeposito FROM Depositos D WHERE D.Inv = ?");
    valores << s.ValorStrg(inv, false);
  }
  const QString verdad = s.sTrue();
  if (f.Sistema) {
    sql += QStringLiteral(" AND D.Sistema = ") + verdad;
  } else {
    // The system's own warehouses (blocked stock) are never offered for a
    // document: their rows take every purpose by default.
    sql += QStringLiteral(" AND D.Sistema = ") + s.sFalse();
    const std::pair<bool, const char*> filtros[] = {
        {f.VentasPorOficina, "DisponibleVentasPorOficina"}, {f.PuntoDeVenta, "DisponiblePuntoDeVenta"},
        {f.Entrada, "DisponibleEntrada"},                   {f.Salida, "DisponibleSalida"},
        {f.Ajuste, "DisponibleAjuste"},                     {f.TrasladoDesde, "DisponibleTrasladoDesde"},
        {f.TrasladoHasta, "DisponibleTrasladoHasta"}};
    // Active flags add up with AND: Entrada and Ajuste together leave only warehouses that allow
    // both. The column names come from the fixed table above, so joining them as text brings in no
    // caller input.
    for (const auto& [activo, columna] : filtros)
      if (activo) sql += QStringLiteral(" AND D.") + QLatin1String(columna) + QStringLiteral(" = ") + verdad;
    if (f.TipoCero)
      sql += QStringLiteral(" AND D.Tipo = 0");
    else if (f.TipoUno)
      sql += QStringLiteral(" AND D.Tipo = 1");
  }
  sql += QStringLiteral(" ORDER BY D.idDeposito");
  clsRecordset lista;
  if (!db_.AbrirRsParam(lista, sql, valores, {.avisarError = false})) return false;
  codigos_.clear();
  for (; !lista.Eof(); lista.MoveNext()) codigos_ << lista.Valor(QStringLiteral("idDeposito")).toString();
  // Taken before DEF is added, so the result tells whether the query found rows, not whether the
  // list has entries.
  const bool hubo = !codigos_.isEmpty();
  if (!hubo) codigos_ << QStringLiteral("DEF");
  seleccion_ = codigos_.first();
  if (f.SeleccionarDEF) {
    if (!codigos_.contains(QStringLiteral("DEF"), Qt::CaseInsensitive)) codigos_ << QStringLiteral("DEF");
    seleccion_ = QStringLiteral("DEF");
  }
  return hubo;
}
