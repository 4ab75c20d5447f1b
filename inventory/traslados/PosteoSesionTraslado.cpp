#include "PosteoSesionTraslado.h"

#include "RegistroServicios.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "DestinoExternoTraslado.h"
#include "clsTrasladoMercancia.h"
#include "servicios/IAlmacenSeriales.h"

PosteoSesionTraslado::PosteoSesionTraslado(clsDB& db) : db_(db) {}

PosteoSesionTraslado::PosteoSesionTraslado(clsDB& db, Opciones opciones) : db_(db), o_(std::move(opciones)) {}

PosteoTraslado::Opciones PosteoSesionTraslado::OpcionesSesion() {
  // The posting's own defaults: the session's context, the server's clock.
  return PosteoTraslado::Opciones{};
}

bool PosteoSesionTraslado::Revisar(const clsTrasladoMercancia& t, QString& motivo) {
  if (t.Renglones() < 1) {
    motivo = PosteoTraslado::TextoSinRenglones();
    return false;
  }
  // Without the serials' store a line that needs serial numbers cannot
  // move: its serials would be lost.
  if (RegistroServicios::obtener<IAlmacenSeriales>()->Disponible()) return true;
  for (qint32 n = 1; n <= t.Renglones(); ++n) {
    const LineaTraslado& l = t.Linea(n);
    if (!l.RequiereSerial) continue;
    const QString no = PosteoTraslado::TextoSerialesNoDisponibles();
    motivo = QStringLiteral("El renglón %1 (%2) requiere seriales: ").arg(n).arg(l.idItem) + no.left(1).toLower() +
             no.mid(1);
    return false;
  }
  return true;
}

bool PosteoSesionTraslado::Validar(clsTrasladoMercancia& t, RegistroTraslado& encabezado) {
  motivo_.clear();
  renglonError_ = 0;
  if (!Revisar(t, motivo_)) {
    // The line that stopped it: the first one with serials.
    for (qint32 n = 1; n <= t.Renglones() && renglonError_ == 0; ++n)
      if (t.Linea(n).RequiereSerial) renglonError_ = t.ErrorRenglonCantidad = n;
    return false;
  }
  PosteoTraslado::Opciones opciones = o_.Posteo ? *o_.Posteo : OpcionesSesion();
  if (o_.SinVerificarExistencia) opciones.sinVerificarExistencia = true;
  // The author is whoever is logged in, whatever the window shows.
  RegistroTraslado registro = encabezado;
  registro.idUsuario = opciones.contexto.Usuario;
  // The targets decide the external database: all of them in this one or
  // all in the same other one. The document names that one, so that the
  // posting leaves the stand-in warehouses here alone and the goods go by
  // the export; a document naming another would send them nowhere.
  QStringList destinos;
  for (const LineaTraslado& l : t.Lineas()) destinos << l.idDeposito;
  const DestinoExternoTraslado::Resultado destino =
      DestinoExternoTraslado::DBExternaDeDepositos(db_, opciones.contexto.Inventario, destinos);
  if (!destino.Aceptado) {
    motivo_ = destino.Motivo;
    renglonError_ = destino.Renglon;
    if (renglonError_ > 0) t.ErrorRenglonCantidad = renglonError_;
    return false;
  }
  if (registro.DBDestino.trimmed().isEmpty()) {
    registro.DBDestino = destino.DBExterna;
  } else if (registro.DBDestino.trimmed().compare(destino.DBExterna, Qt::CaseInsensitive) != 0) {
    motivo_ = destino.DBExterna.isEmpty()
                  ? QStringLiteral("El traslado indica la base de datos externa %1, pero sus depósitos de destino "
                                   "son de esta base de datos.")
                        .arg(registro.DBDestino.trimmed())
                  : QStringLiteral("El traslado indica la base de datos externa %1, pero sus depósitos de destino "
                                   "son de %2.")
                        .arg(registro.DBDestino.trimmed(), destino.DBExterna);
    return false;
  }
  std::vector<RenglonTraslado> renglones = t.RenglonesParaPosteo();
  PosteoTraslado posteo(db_, std::move(opciones));
  if (!posteo.ValidarTrasladoConLecturas(registro, renglones)) {
    motivo_ = posteo.Motivo();
    renglonError_ = posteo.RenglonError();
    if (renglonError_ > 0) t.ErrorRenglonCantidad = renglonError_;
    return false;
  }
  // Committed: the lines take their lots, units and what was read back,
  // and the ids of the ledger rows, written in the lines' order. A failed
  // reading of the ids leaves them at 0: the transfer is stored all the
  // same.
  t.AdoptarPosteo(renglones);
  t.SetDBExterna(destino.DBExterna);
  clsRecordset rs;
  if (db_.AbrirRsParam(rs,
                       QStringLiteral("SELECT idMovimientoInventario FROM MovimientoInventario_A WHERE idTraslado = ? "
                                      "AND Tipo = 4 ORDER BY idMovimientoInventario"),
                       {registro.idTraslado}, {.avisarError = false})) {
    std::vector<qint32> ids;
    for (; !rs.Eof(); rs.MoveNext()) ids.push_back(rs.Entero(QStringLiteral("idMovimientoInventario")));
    t.AdoptarMovimientos(ids);
  }
  encabezado = registro;
  return true;
}
