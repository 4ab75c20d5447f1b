#include "restaurante/CombinacionCuentas.h"

#include "RegistroServicios.h"
#include "clsDB.h"
#include "restaurante/ICuentasRestaurant.h"

QString CombinacionCuentas::MensajeCuentaCambiada(qint32 idVenta) {
  return QStringLiteral(
             "La cuenta %1 fue modificada, cerrada o anulada en otra estación. No se combinó ninguna cuenta; "
             "actualice la lista e intente de nuevo")
      .arg(idVenta);
}

QString CombinacionCuentas::MensajeMarcarCuentas() {
  return QStringLiteral(
      "Favor marque primero 2 o más cuentas a combinar en la vista Listado, haciendo clic en la casilla de la derecha "
      "de cada cuenta");
}

bool CombinacionCuentas::UnirCuentas(clsDB& db, const std::vector<Cuenta>& cuentas, QString& razon,
                                     const std::function<void(Paso)>& paso) {
  razon.clear();
  if (cuentas.size() < 2) {
    razon = MensajeMarcarCuentas();
    return false;
  }
  auto en = [&](Paso p) {
    if (paso) paso(p);
  };
  const qint32 destino = cuentas.front().idVenta;
  QString lista;
  QVariantList origenes;
  for (size_t i = 1; i < cuentas.size(); ++i) {
    if (cuentas[i].idVenta == destino) {
      razon = QStringLiteral("La cuenta %1 no puede combinarse consigo misma").arg(destino);
      return false;
    }
    lista += lista.isEmpty() ? QStringLiteral("?") : QStringLiteral(", ?");
    origenes.push_back(cuentas[i].idVenta);
  }
  if (!db.vBeginTrans()) {
    razon = db.UltimoError().text();
    return false;
  }
  auto fallar = [&](const QString& porQue) {
    db.vRollBackTrans();
    razon = porQue;
    return false;
  };
  en(Paso::Inicio);
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  // Each account still open and as listed; the raised stamp holds it
  // against every other station's save until this transaction ends.
  const QString sello = QStringLiteral(
                            "UPDATE Ventas SET RWVS = RWVS + 1 WHERE idVenta = ? AND RWVS = ? AND VentaRealizada = %1 "
                            "AND Anulado = %1")
                            .arg(s.sFalse());
  for (const Cuenta& c : cuentas) {
    qint32 n = 0;
    if (!db.EjecutarSQLParam(sello, &n, {c.idVenta, c.RWVS}, {.avisarError = false}))
      return fallar(db.UltimoError().text());
    if (n != 1) return fallar(MensajeCuentaCambiada(c.idVenta));
  }
  en(Paso::Sellos);
  // Everything the sources hold goes to the target; the tickets take the
  // marks of their areas with them, printed or not.
  // The lines keep the waiters who took them for the waiters' figures
  // (assigned before idVenta changes: MariaDB assigns in order).
  for (const char* tabla : {"MovimientoInventario_A", "Comandas", "MovimientoCaja", "RenglonesQuitadosVenta"}) {
    QVariantList valores{destino};
    valores += origenes;
    const QString vendedor =
        QLatin1String(tabla) == QLatin1String("MovimientoInventario_A")
            ? QStringLiteral("idVendedor = COALESCE(idVendedor, (SELECT VV.idUsuario FROM Ventas VV WHERE VV.idVenta = "
                             "MovimientoInventario_A.idVenta)), ")
            : QString();
    if (!db.EjecutarSQLParam(QStringLiteral("UPDATE %1 SET ").arg(QLatin1String(tabla)) + vendedor +
                                 QStringLiteral("idVenta = ? WHERE idVenta IN (") + lista + QStringLiteral(")"),
                             nullptr, valores, {.avisarError = false}))
      return fallar(QStringLiteral("No se pudo combinar las cuentas: ") + db.UltimoError().text());
  }
  en(Paso::Traslado);
  qint32 n = 0;
  if (!db.EjecutarSQLParam(QStringLiteral("DELETE FROM Ventas WHERE idVenta IN (") + lista + QStringLiteral(")"), &n,
                           origenes, {.avisarError = false}))
    return fallar(QStringLiteral("No se pudo combinar las cuentas: ") + db.UltimoError().text());
  if (n != static_cast<qint32>(origenes.size())) return fallar(MensajeCuentaCambiada(destino));
  en(Paso::Borrado);
  // The target loaded again with every line and saved on the stamp it
  // carries now.
  QString porQue;
  if (!Servicio<ICuentasRestaurant>()->RecalcularCuenta(db, destino, porQue)) return fallar(porQue);
  en(Paso::Guardado);
  if (!db.vCommitTrans(false)) return fallar(QStringLiteral("No se pudo combinar las cuentas: ") + db.UltimoError().text());
  en(Paso::Confirmado);
  return true;
}
