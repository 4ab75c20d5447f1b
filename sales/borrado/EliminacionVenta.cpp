#include "borrado/EliminacionVenta.h"

#include "borrado/DesvinculacionServiciosVenta.h"
#include "clsDB.h"
#include "clsRecordset.h"

namespace {

bool esInterbloqueo(clsDB& db) {
  if (db.TransaccionFallida()) return true;
  const QString n = db.UltimoError().nativeErrorCode();
  return n == QLatin1String("1213") || n == QLatin1String("1205");
}

}  // namespace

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
  for (;;) {
    ++intentos_;
    QString motivo;
    const Fin fin = intentar(idVenta, motivo);
    if (fin == Fin::Hecho) return {true, {}};
    if (fin == Fin::Repetir && intentos_ < IntentosInterbloqueo) continue;
    if (fin == Fin::Repetir)
      motivo = QStringLiteral("La venta no pudo eliminarse: otra estación ocupaba los mismos datos. Intente de nuevo.");
    return {false, motivo};
  }
}

EliminacionVenta::Fin EliminacionVenta::intentar(qint32 idVenta, QString& motivo) {
  const QString error = QStringLiteral("No se pudo eliminar la venta.");
  motivo = error;
  if (!paso(Paso::Inicio)) return Fin::Fallo;
  if (!db_.vBeginTrans()) return esInterbloqueo(db_) ? Fin::Repetir : Fin::Fallo;
  // A step refused on purpose is no deadlock: it is not tried again.
  const auto fallar = [&](const QString& texto) {
    db_.vRollBackTrans();
    motivo = texto;
    return Fin::Fallo;
  };
  const auto deshacer = [&](const QString& texto) {
    const bool repetir = esInterbloqueo(db_);
    db_.vRollBackTrans();
    motivo = texto;
    return repetir ? Fin::Repetir : Fin::Fallo;
  };
  const auto sql = [&](const char* texto, qint32* n = nullptr) {
    return db_.EjecutarSQLParam(QString::fromLatin1(texto), n, {idVenta}, {.avisarError = false});
  };

  // The header first: a draft only, and its row held until the end.
  qint32 n = 0;
  if (!paso(Paso::Encabezado)) return fallar(error);
  if (!sql("UPDATE Ventas SET RWVS = RWVS + 1 WHERE idVenta = ? AND VentaRealizada = 0", &n)) return deshacer(error);
  if (n != 1) {
    clsRecordset rs;
    const bool existe = db_.AbrirRsParam(rs, QStringLiteral("SELECT idVenta FROM Ventas WHERE idVenta = ?"), {idVenta},
                                         {.avisarError = false}) &&
                        !rs.Eof();
    db_.vRollBackTrans();
    motivo = existe ? TextoRealizada() : TextoNoExiste();
    return Fin::Fallo;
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
      return deshacer(error);
    if (!caja.Eof() || !cuenta.Eof()) return fallar(TextoConDinero());
  }
  if (!paso(Paso::Servicios)) return fallar(error);
  DesvinculacionServiciosVenta servicios(db_);
  const ResultadoPasoVenta r = servicios.DesvincularServiciosVenta(idVenta, 0);
  if (!r.Ok) return deshacer(r.Motivo);
  // The lines take their taxes, components, variants and serials with them,
  // the documents their extensions, the header its removal log and taxes.
  if (!paso(Paso::Renglones)) return fallar(error);
  if (!sql("DELETE FROM MovimientoInventario_A WHERE idVenta = ?")) return deshacer(error);
  if (!paso(Paso::Documentos)) return fallar(error);
  if (!sql("DELETE FROM Documentos WHERE idVenta = ?")) return deshacer(error);
  if (!paso(Paso::Venta)) return fallar(error);
  if (!sql("DELETE FROM Ventas WHERE idVenta = ?", &n) || n != 1) return deshacer(error);
  if (!paso(Paso::Confirmar)) return fallar(error);
  if (!db_.vCommitTrans(false)) {
    motivo = error;
    return esInterbloqueo(db_) ? Fin::Repetir : Fin::Fallo;
  }
  paso(Paso::Eliminada);
  return Fin::Hecho;
}
