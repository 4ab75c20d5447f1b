/*
 * Checks a committed document against its stored rows and records what was wrong with it. The two
 * public methods only describe the document, with its header table, key, flag column, event codes
 * and letters, and hand that description to Verificar, which holds the one check both kinds share.
 * Verificar reads the state, repairs the lines, and then passes each finding to Registrar, which
 * writes it in two places.
 */
#include "integridad/VerificacionIntegridad.h"

#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"
#include "clsDB.h"
#include "eventos/EventosZel.h"
#include "eventos/TiposEvento.h"
#include "seguridad/Seguridad.h"
#include "encabezado/EncabezadoVenta.h"

namespace {
constexpr qint32 kTipoEventoIntegridad = -1;
const QString kPrefijoReparacion = QStringLiteral("Campo Valido Cambiado a 1:");

QString TextoLogico(bool v) { return v ? QStringLiteral("True") : QStringLiteral("False"); }
}  // namespace

void VerificacionIntegridad::VerificarIntegridadVenta(const EncabezadoVenta& venta) {
  Documento d;
  d.tablaEncabezado = QStringLiteral("Ventas");
  d.campoClave = QStringLiteral("idVenta");
  d.campoRealizado = QStringLiteral("VentaRealizada");
  d.id = venta.idVenta;
  d.tercero = venta.idCliente;
  d.realizado = venta.VentaRealizada;
  d.codigoReparacion = QStringLiteral("D002");
  d.codigoFaltante = QStringLiteral("D001");
  d.letraDocumento = QStringLiteral("V");
  d.letraTercero = QStringLiteral("C");
  d.letraTerceroFaltante = QStringLiteral("C");
  d.prefijoFaltante = QStringLiteral("Error en Venta Registrada");
  Verificar(d);
}

// idDocumento is matched against idIngreso or idEgreso as esEntrada says, so the wrong flag would
// check, and perhaps repair, a different document that has the same number.
void VerificacionIntegridad::VerificarIntegridadEntradaSalida(qint32 idDocumento, const QString& idProveedor,
                                                              bool movimientoRealizado, bool esEntrada) {
  Documento d;
  d.tablaEncabezado = esEntrada ? QStringLiteral("IngresoMercancia") : QStringLiteral("EgresoMercancia");
  d.campoClave = esEntrada ? QStringLiteral("idIngreso") : QStringLiteral("idEgreso");
  d.campoRealizado = QStringLiteral("MovimientoRealizado");
  d.id = idDocumento;
  d.tercero = idProveedor;
  d.realizado = movimientoRealizado;
  d.codigoReparacion = QStringLiteral("D004");
  d.codigoFaltante = QStringLiteral("D003");
  d.letraDocumento = QStringLiteral("M");
  d.letraTercero = QStringLiteral("P");
  // The missing-header text of an entry or exit names its supplier with the
  // customer's letter, as the stored history of these events reads.
  d.letraTerceroFaltante = QStringLiteral("C");
  d.prefijoFaltante = QStringLiteral("Error en Movimiento Registrado");
  Verificar(d);
}

void VerificacionIntegridad::Verificar(const Documento& d) {
  const auto& s = db_.Sintaxis();
  const QString id = QString::number(d.id);
  // Both facts are read before the repair, which needs the header row: at
  // most one of the two events comes out of one call.
  const bool hayEncabezado = db_.HayRegistrosSQL(QStringLiteral("SELECT %1 FROM %2 WHERE %1 = %3")
                                                     .arg(d.campoClave, d.tablaEncabezado, id));
  // This goes into the event text as the last R; it does not decide whether an event is written.
  const bool hayRenglones = db_.HayRegistrosSQL(
      QStringLiteral("SELECT %1 FROM MovimientoInventario_A WHERE %1 = %2").arg(d.campoClave, id));

  // The posted flag is the stored one, not the record's: a header the
  // record calls posted but the table does not is left alone.
  qint32 reparados = 0;
  // Only rows still marked false are updated, so the count is of lines that really changed, and a
  // repeated call has nothing left to log. With the header missing or not posted the subquery is
  // empty and no line changes.
  db_.EjecutarSQL(QStringLiteral("UPDATE MovimientoInventario_A SET Valido = ") + s.sTrue() +
                      QStringLiteral(" WHERE Valido = ") + s.sFalse() + QStringLiteral(" AND ") + d.campoClave +
                      QStringLiteral(" IN (SELECT ") + d.campoClave + QStringLiteral(" FROM ") + d.tablaEncabezado +
                      QStringLiteral(" WHERE ") + d.campoClave + QStringLiteral(" = ") + id + QStringLiteral(" AND ") +
                      d.campoRealizado + QStringLiteral(" = ") + s.sTrue() + QStringLiteral(")"),
                  &reparados);

  // All six values go in with one call of arg, so a percent sign inside a customer code is not
  // taken for a marker. Posted sale 15 of customer C7 with lines gives "V=15, R=True, C=C7R=True",
  // with no separator before the last R.
  const QString resto = QStringLiteral("%1=%2, R=%3, %4=%5R=%6");
  if (reparados > 0) {
    const QString descripcion =
        kPrefijoReparacion + resto.arg(d.letraDocumento, id, TextoLogico(d.realizado), d.letraTercero, d.tercero,
                                       TextoLogico(hayRenglones));
    Registrar(d.codigoReparacion, descripcion, d, kPrefijoReparacion);
  }
  if (!hayEncabezado) {
    const QString descripcion = resto.arg(QStringLiteral("V"), id, TextoLogico(d.realizado), d.letraTerceroFaltante,
                                          d.tercero, TextoLogico(hayRenglones));
    Registrar(d.codigoFaltante, descripcion, d, d.prefijoFaltante);
  }
}

// The security event takes the bare description together with the document and party ids, over the
// same connection as the check. The system log takes the text with its prefix in front, which
// there tells a repair from a missing header.
void VerificacionIntegridad::Registrar(const QString& codigo, const QString& descripcion, const Documento& d,
                                       const QString& prefijoSistema) {
  Servicio<ServiciosSeguridad>()->RegistrarEvento(kTipoEventoIntegridad, codigo, descripcion, d.id, d.tercero, 0,
                                                  &db_);
  EventosZel::Eventos_RegistrarMensaje(Seguridad::NombreProducto(), LogError, prefijoSistema + descripcion);
}
