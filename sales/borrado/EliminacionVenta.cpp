#include "borrado/EliminacionVenta.h"

#include "borrado/DesvinculacionServiciosVenta.h"
#include "clsDB.h"
#include "clsRecordset.h"

QString EliminacionVenta::TextoRealizada() {
  return QStringLiteral("Una venta realizada no se elimina: debe anularse.");
}
QString EliminacionVenta::TextoNoExiste() { return QStringLiteral("La venta ya no existe: otra estación la eliminó."); }
QString EliminacionVenta::TextoConDinero() {
  return QStringLiteral("La venta tiene movimientos de caja o de cuenta: debe anularse en lugar de eliminarse.");
}

bool EliminacionVenta::paso(Paso p) { return !AlPaso || AlPaso(p); }

ResultadoPasoVenta EliminacionVenta::EliminarVenta(qint32 idVenta) {
  intentos_ = 0;
  QString motivo;
  // A deletion the server undid (another station held the same rows) runs
  // again from the start, a few times.
  const clsDB::FinTransaccion fin = db_.EjecutarTransaccion(
      [&] {
        ++intentos_;
        return eliminar(idVenta, motivo);
      },
      IntentosInterbloqueo);
  if (fin == clsDB::FinTransaccion::Confirmada) {
    paso(Paso::Eliminada);
    return {true, {}};
  }
  // Why the server undid it (another station's data, a lost link) is told
  // with the database's own words after this.
  if (db_.TransaccionDeshechaPorServidor() || fin != clsDB::FinTransaccion::Fallida || motivo.isEmpty())
    motivo = QStringLiteral("No se pudo eliminar la venta.");
  return {false, motivo};
}

bool EliminacionVenta::eliminar(qint32 idVenta, QString& motivo) {
  const QString error = QStringLiteral("No se pudo eliminar la venta.");
  motivo = error;
  if (!paso(Paso::Inicio)) return false;
  // Each refusal leaves its reason; the runner rolls back.
  const auto fallar = [&](const QString& texto) {
    motivo = texto;
    return false;
  };
  const auto sql = [&](const char* texto, qint32* n = nullptr) {
    return db_.EjecutarSQLParam(QString::fromLatin1(texto), n, {idVenta}, {.avisarError = false});
  };

  // The header first: a draft only, and its row held until the end.
  qint32 n = 0;
  if (!paso(Paso::Encabezado)) return fallar(error);
  if (!sql("UPDATE Ventas SET RWVS = RWVS + 1 WHERE idVenta = ? AND VentaRealizada = 0", &n)) return fallar(error);
  if (n != 1) {
    clsRecordset rs;
    const bool existe = db_.AbrirRsParam(rs, QStringLiteral("SELECT idVenta FROM Ventas WHERE idVenta = ?"), {idVenta},
                                         {.avisarError = false}) &&
                        !rs.Eof();
    return fallar(existe ? TextoRealizada() : TextoNoExiste());
  }
  // Money that moved for the sale is the cash box's record: it stays, and
  // so does the sale it names.
  {
    if (!paso(Paso::Dinero)) return fallar(error);
    clsRecordset caja, cuenta;
    if (!db_.AbrirRsParam(caja, QStringLiteral("SELECT idVenta FROM MovimientoCaja WHERE idVenta = ?"), {idVenta},
                          {.avisarError = false}) ||
        !db_.AbrirRsParam(cuenta, QStringLiteral("SELECT idVenta FROM MovimientoCuenta WHERE idVenta = ?"), {idVenta},
                          {.avisarError = false}))
      return fallar(error);
    if (!caja.Eof() || !cuenta.Eof()) return fallar(TextoConDinero());
  }
  if (!paso(Paso::Servicios)) return fallar(error);
  DesvinculacionServiciosVenta servicios(db_);
  const ResultadoPasoVenta r = servicios.DesvincularServiciosVenta(idVenta, 0);
  if (!r.Ok) return fallar(r.Motivo);
  // The lines take their taxes, components, variants and serials with them,
  // the documents their extensions, the header its removal log and taxes.
  if (!paso(Paso::Renglones)) return fallar(error);
  if (!sql("DELETE FROM MovimientoInventario_A WHERE idVenta = ?")) return fallar(error);
  if (!paso(Paso::Documentos)) return fallar(error);
  if (!sql("DELETE FROM Documentos WHERE idVenta = ?")) return fallar(error);
  if (!paso(Paso::Venta)) return fallar(error);
  if (!sql("DELETE FROM Ventas WHERE idVenta = ?", &n) || n != 1) return fallar(error);
  return paso(Paso::Confirmar) || fallar(error);
}
