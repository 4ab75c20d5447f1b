/*
 * Writes total columns as SQL text for other statements to place in their select lists. Each
 * method runs its own sum query first and turns the result into literals, so the text returned
 * carries no question marks. Both always produce their columns, even when the query fails, which
 * keeps the enclosing statement well formed.
 */
#include "TotalesServicios.h"

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"

QString TotalesServicios::Srv_TotalesServicios(qint32 idOrden) const {
  const clsSQLSyntaxEngine& s = *e_.sintaxis;
  // NULL is the starting text of each column and stays there when the query fails or its sum is
  // Null.
  QString tot = QStringLiteral("NULL"), costo = QStringLiteral("NULL"), sinIva = QStringLiteral("NULL");
  clsRecordset rs;
  // The order of the test matters: Eof is asked only after the recordset has opened.
  if (e_.db->AbrirRsParam(rs,
                          QStringLiteral("SELECT SUM(MasImpuesto) AS TOT, SUM(Neto) AS TOTSINIVA, "
                                         "SUM(CostoUnitario * Cant) AS TOTCosto FROM OrdenServiciosDetalle "
                                         "WHERE idOrden = ?"),
                          {idOrden}) &&
      !rs.Eof()) {
    // Each total stands on its own: a missing one is NULL, the others print.
    auto literal = [&](const char* campo, QString& destino) {
      const QString c = QString::fromLatin1(campo);
      if (!rs.EsNulo(c)) destino = s.CampoMonedaMoneda(rs.MontoCampo(c).diezmilesimas());
    };
    literal("TOT", tot);
    literal("TOTCosto", costo);
    literal("TOTSINIVA", sinIva);
  }
  return tot + QStringLiteral(" as cpo_TotalServicio, ") + costo + QStringLiteral(" as cpo_TotalServicioCosto, ") +
         sinIva + QStringLiteral(" AS cpo_TotalServicioSinIVA ");
}

bool TotalesServicios::CampoTotalComanda(QString& texto, qint32 id, const QString& area, bool esVenta) const {
  const clsSQLSyntaxEngine& s = *e_.sintaxis;
  // The same id is bound either way; esVenta only decides whether it is compared with the sale or
  // with a single order.
  const QString pedido = esVenta ? QStringLiteral("CO.idVenta = ?") : QStringLiteral("CO.idComanda = ?");
  const QString sql = QStringLiteral(
                          "SELECT SUM(MI.PrecioTotalNeto + MI.Impuesto) cpoSUMAPRECIOFULL FROM Ventas V "
                          "INNER JOIN MovimientoInventario_A MI ON V.idVenta = MI.idVenta "
                          "INNER JOIN Comandas CO ON (MI.Quitado = ") +
                      s.sFalse() + QStringLiteral(" AND MI.idComanda = CO.idComanda AND (") + pedido +
                      QStringLiteral(
                          ")) INNER JOIN MovimientoInventario_A_ComanderasDestino CDE ON "
                          "(MI.idMovimientoInventario = CDE.idMovimientoInventario AND CDE.idAreaComanda = ?) "
                          "INNER JOIN EstacionesDeTrabajo WS ON CO.Estacion = WS.idEstacion");
  // Zero stands for a failed read as well as for no lines, so only the return value tells them
  // apart.
  QString valor = QStringLiteral("0");
  bool leido = false;
  clsRecordset rs;
  // An empty area is NULL: no line matches it.
  if (e_.db->AbrirRsParam(rs, sql, {id, s.ValorStrg(area)}) && !rs.Eof()) {
    // A SUM without GROUP BY yields one row even when no line matches. That case counts as read:
    // the sum is Null, the text stays "0" and the result is true.
    leido = true;
    if (!rs.EsNulo(QStringLiteral("cpoSUMAPRECIOFULL")))
      valor = s.CampoMonedaMoneda(rs.MontoCampo(QStringLiteral("cpoSUMAPRECIOFULL")).diezmilesimas());
  }
  texto = valor + QStringLiteral(" cpoSUMAPRECIOFULL");
  return leido;
}
