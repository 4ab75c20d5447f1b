#include "restaurante/ImpresionComandas.h"

#include <vector>

#include "RegistroServicios.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "restaurante/ComandaCocina.h"
#include "restaurante/IImpresoraComandas.h"

namespace {

QString enTransaccion() {
  return QStringLiteral("Las comandas se imprimen sólo después de guardar la venta");
}

// The ticket's lines by kitchen area; areas that never print are left out.
bool leerComandas(clsDB& db, qint32 idComanda, qint32 idVenta, bool anulacion, std::vector<ComandaCocina>& areas,
                  QString& razon) {
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  const QString columna = anulacion ? QStringLiteral("idComandaAnulacion") : QStringLiteral("idComanda");
  const QString sql =
      QStringLiteral("SELECT M.idMovimientoInventario, M.idItem, M.Cant, M.TieneDescripcionPersonal, "
                     "M.DescripcionPersonal, I.Descripcion, D.idAreaComanda, A.UbicacionImpresora, "
                     "A.UbicacionPlantilla FROM MovimientoInventario_A M INNER JOIN "
                     "MovimientoInventario_A_ComanderasDestino D ON D.idMovimientoInventario = "
                     "M.idMovimientoInventario INNER JOIN AreasComanda A ON A.idAreaComanda = D.idAreaComanda LEFT "
                     "JOIN Items I ON I.idItem = M.idItem WHERE M.") +
      columna + QStringLiteral(" = ? AND A.NoImprime = ") + s.sFalse() +
      QStringLiteral(" ORDER BY D.idAreaComanda, M.idMovimientoInventario");
  clsRecordset rs;
  if (!db.AbrirRsParam(rs, sql, {idComanda}, {.soloAvance = true, .avisarError = false})) {
    razon = db.UltimoError().text();
    return false;
  }
  for (; !rs.Eof(); rs.MoveNext()) {
    const QString area = rs.Texto(QStringLiteral("idAreaComanda"));
    if (areas.empty() || areas.back().idAreaComanda != area) {
      ComandaCocina c;
      c.idComanda = idComanda;
      c.idVenta = idVenta;
      c.EsAnulacion = anulacion;
      c.idAreaComanda = area;
      c.UbicacionImpresora = rs.Texto(QStringLiteral("UbicacionImpresora"));
      c.UbicacionPlantilla = rs.Texto(QStringLiteral("UbicacionPlantilla"));
      areas.push_back(c);
    }
    ComandaCocina::Renglon r;
    r.idMovimientoInventario = rs.Entero(QStringLiteral("idMovimientoInventario"));
    r.idItem = rs.Texto(QStringLiteral("idItem"));
    r.Descripcion = rs.Logico(QStringLiteral("TieneDescripcionPersonal"))
                        ? rs.Texto(QStringLiteral("DescripcionPersonal"))
                        : rs.Texto(QStringLiteral("Descripcion"));
    r.Cant = rs.MontoCampo(QStringLiteral("Cant"));
    areas.back().Renglones.push_back(r);
  }
  return true;
}

}  // namespace

bool ImpresionComandas::ImprimirComandasVenta(clsDB& db, qint32 idVenta, QString& razon) {
  razon.clear();
  if (db.NivelTransaccion() > 0) {
    razon = enTransaccion();
    return false;
  }
  clsRecordset rs;
  std::vector<qint32> numeros;
  if (!db.AbrirRsParam(rs,
                       QStringLiteral("SELECT idComanda FROM Comandas WHERE idVenta = ? AND NumeroImpresiones = 0 "
                                      "ORDER BY idComanda"),
                       {idVenta}, {.soloAvance = true, .avisarError = false})) {
    razon = db.UltimoError().text();
    return false;
  }
  for (; !rs.Eof(); rs.MoveNext()) numeros.push_back(rs.Entero(QStringLiteral("idComanda")));
  rs.Close();
  bool ok = true;
  for (qint32 numero : numeros) {
    QString porQue;
    if (ImprimirComanda(db, numero, porQue)) continue;
    if (ok) razon = porQue;
    ok = false;
  }
  return ok;
}

bool ImpresionComandas::ImprimirComanda(clsDB& db, qint32 idComanda, QString& razon) {
  razon.clear();
  if (db.NivelTransaccion() > 0) {
    razon = enTransaccion();
    return false;
  }
  clsRecordset rs;
  if (!db.AbrirRsParam(rs, QStringLiteral("SELECT idVenta, EsAnulacion FROM Comandas WHERE idComanda = ?"),
                       {idComanda}, {.soloAvance = true, .avisarError = false})) {
    razon = db.UltimoError().text();
    return false;
  }
  if (rs.Eof()) {
    razon = QStringLiteral("La comanda %1 no existe").arg(idComanda);
    return false;
  }
  const qint32 idVenta = rs.Entero(QStringLiteral("idVenta"));
  const bool anulacion = rs.Logico(QStringLiteral("EsAnulacion"));
  rs.Close();
  // Taken by this station, or already printed (here or by another).
  qint32 n = 0;
  if (!db.EjecutarSQLParam(QStringLiteral("UPDATE Comandas SET NumeroImpresiones = NumeroImpresiones + 1 WHERE "
                                          "idComanda = ? AND NumeroImpresiones = 0"),
                           &n, {idComanda}, {.avisarError = false})) {
    razon = db.UltimoError().text();
    return false;
  }
  if (n != 1) return true;
  std::vector<ComandaCocina> areas;
  bool impresa = false;
  if (leerComandas(db, idComanda, idVenta, anulacion, areas, razon)) {
    auto impresora = Servicio<IImpresoraComandas>();
    for (const ComandaCocina& c : areas) {
      QString porQue;
      if (impresora->Imprimir(c, porQue)) {
        impresa = true;
      } else if (razon.isEmpty()) {
        razon = porQue;
      }
    }
    // A ticket with no area that prints has nothing to wait for.
    if (areas.empty()) return true;
  }
  if (impresa) return razon.isEmpty();
  // Nothing reached a kitchen: handed back, to be sent again.
  db.EjecutarSQLParam(QStringLiteral("UPDATE Comandas SET NumeroImpresiones = NumeroImpresiones - 1 WHERE idComanda "
                                     "= ? AND NumeroImpresiones > 0"),
                      nullptr, {idComanda}, {.avisarError = false});
  return false;
}
