/*
 * Reads a sale with its first invoice and first credit note, and stores or removes its withholding
 * voucher. Cargar fills a Venta whose Sello is the row's RWVS at that moment; Guardar needs that
 * same Venta back, because its update only matches while the stamp is unchanged. Checks and the
 * permission question come before the transaction, which then writes the sale, the document and
 * the event in that order. Failures come back as a result with the text in motivo, with the
 * database's own error notices turned off.
 */
#include "backoffice/ComprobanteRetencionVenta.h"

#include <QVariant>

#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"
#include "cambios/UsuarioActual.h"
#include "cambios/clsRegTS.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"

namespace {

// The sales right of the permission tree: who may correct a stored sale's
// data may correct its voucher.
constexpr qint32 kPermisoVentas = 20069;

OpcionesRs silencio() {
  OpcionesRs o;
  o.avisarError = false;
  return o;
}
OpcionesSQL callar() {
  OpcionesSQL o;
  o.avisarError = false;
  return o;
}
// Compares with ASCII digits, so digits of other scripts are refused. An empty text passes, hence
// the length checks made by both callers.
bool soloDigitos(const QString& t) {
  for (const QChar c : t)
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
  return true;
}
QDateTime medianoche(const QDate& d) { return QDateTime(d, QTime(0, 0)); }

}  // namespace

// 20240300001234 is accepted as March 2024; 20241300001234 has the right length but names month 13
// and is refused.
bool ComprobanteRetencionVenta::NumeroValido(const QString& numero) {
  return numero.size() == kDigitos && soloDigitos(numero) && PeriodoDeNumero(numero).has_value();
}

// Works on a number still being typed: 202403 already gives 1 March 2024. One character that is
// not a digit, even after the sixth, gives no period.
std::optional<QDate> ComprobanteRetencionVenta::PeriodoDeNumero(const QString& numero) {
  if (numero.size() < 6 || !soloDigitos(numero)) return std::nullopt;
  const int anno = numero.left(4).toInt();
  const int mes = numero.mid(4, 2).toInt();
  if (anno < 2000 || anno > 2999 || mes < 1 || mes > 12) return std::nullopt;
  return QDate(anno, mes, 1);
}

// 1998 becomes 1999 and 3001 becomes 3000. The range is one year wider at each end than the one a
// voucher number may name.
qint32 ComprobanteRetencionVenta::AnnoPeriodo(qint32 anno) { return anno < 1999 ? 1999 : (anno > 3000 ? 3000 : anno); }

// v is emptied first, so nothing of a previously loaded sale survives a failure. On false, v may
// still be partly filled when it was the documents that could not be read.
bool ComprobanteRetencionVenta::Cargar(qint32 idVenta, Venta& v, QString& motivo) {
  v = Venta{};
  clsRecordset rs;
  // The LEFT JOIN keeps a sale whose customer row does not exist; an inner join would report it as
  // not found.
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT V.idVenta, V.FechaValidacion, C.Descripcion, V.SubTotal, V.Descuentos, "
                                       "V.OtroDescuento, V.Impuestos, V.GranTotal, V.ComprobanteRetencion, "
                                       "V.FechaRegistroComprobanteRetencion, V.RWVS FROM Ventas V LEFT JOIN Clientes C "
                                       "ON C.idCliente = V.idCliente WHERE V.idVenta = ?"),
                        {idVenta}, silencio())) {
    motivo = QStringLiteral("No se pudo leer la venta.");
    return false;
  }
  if (rs.Eof()) {
    // An empty motivo tells the caller that the sale does not exist, as opposed to a read that
    // failed.
    motivo.clear();
    return false;
  }
  v.idVenta = rs.Entero(QStringLiteral("idVenta"));
  v.FechaValidacion = rs.FechaHora(QStringLiteral("FechaValidacion"));
  v.Cliente = rs.Texto(QStringLiteral("Descripcion"));
  v.SubTotal = rs.MontoCampo(QStringLiteral("SubTotal")) - rs.MontoCampo(QStringLiteral("Descuentos")) -
               rs.MontoCampo(QStringLiteral("OtroDescuento"));
  v.Impuestos = rs.MontoCampo(QStringLiteral("Impuestos"));
  v.GranTotal = rs.MontoCampo(QStringLiteral("GranTotal"));
  // A voucher of blanks only counts as none from here on.
  v.Comprobante = rs.Texto(QStringLiteral("ComprobanteRetencion")).trimmed();
  v.FechaRegistroComprobante = rs.FechaHora(QStringLiteral("FechaRegistroComprobanteRetencion"));
  v.Sello = rs.Valor(QStringLiteral("RWVS")).toLongLong();
  // The time is filled in only in v; the stored row is not touched.
  if (!v.Comprobante.isEmpty() && !v.FechaRegistroComprobante.isValid())
    v.FechaRegistroComprobante = RegistroServicios::obtener<ServiciosSeguridad>()->FechaHoraServidor(false);

  clsRecordset d;
  if (!db_.AbrirRsParam(d,
                        QStringLiteral("SELECT Tipo, PrefijoNumero, Numero, Fecha FROM Documentos WHERE idVenta = ? "
                                       "AND Tipo IN (0, 6) ORDER BY Tipo, idFactura"),
                        {idVenta}, silencio())) {
    motivo = QStringLiteral("No se pudieron leer los documentos de la venta.");
    return false;
  }
  for (; !d.Eof(); d.MoveNext()) {
    Documento& x = d.Entero(QStringLiteral("Tipo")) == 0 ? v.Factura : v.NotaCredito;
    // Rows come ordered by idFactura within each type, so the first of each type stands and later
    // ones are skipped.
    if (x.Existe) continue;
    x.Existe = true;
    x.PrefijoNumero = d.Texto(QStringLiteral("PrefijoNumero"));
    x.Numero = d.Texto(QStringLiteral("Numero"));
    x.Fecha = d.FechaHora(QStringLiteral("Fecha"));
  }
  return true;
}

ComprobanteRetencionVenta::Resultado ComprobanteRetencionVenta::Guardar(const Venta& v, const Cambio& c,
                                                                        QString& motivo) {
  motivo.clear();
  // Any type other than 6 points at the invoice for the moment; the next test refuses whatever is
  // neither 0 nor 6 before doc matters.
  const Documento& doc = c.Tipo == 6 ? v.NotaCredito : v.Factura;
  if ((c.Tipo != 0 && c.Tipo != 6) || !doc.Existe) {
    motivo = QStringLiteral("Esta venta no tiene factura o nota de crédito emitida. No se puede emitir comprobante");
    return Resultado::Rechazado;
  }
  const QString numero = c.Comprobante.trimmed();
  if (c.ConComprobante && !NumeroValido(numero)) {
    motivo = QStringLiteral("Debe introducir un numero de comprobante de 14 dígitos");
    return Resultado::Rechazado;
  }
  // Both dates are written to the document row when there is a voucher; removing one uses neither,
  // so they may then be invalid.
  if (c.ConComprobante && (!c.Periodo.isValid() || !c.FechaDocumento.isValid())) {
    motivo = QStringLiteral("Debe indicar el periodo y la fecha de la factura.");
    return Resultado::Rechazado;
  }
  // Asked before anything is written (it may ask for an authorisation).
  const bool permitido = Permitido ? Permitido()
                                   : RegistroServicios::obtener<ServiciosSeguridad>()->VerificarPermiso(
                                         kPermisoVentas, UsuarioActual::nombre(), QStringLiteral("VENTAS"), true, true);
  if (!permitido) {
    motivo = QStringLiteral("No dispone de permisos para cambiar el comprobante de retención de esta venta.");
    return Resultado::SinPermiso;
  }
  const QString usuario = Usuario.isEmpty() ? UsuarioActual::nombre() : Usuario;
  const clsSQLSyntaxEngine& sx = db_.Sintaxis();
  // An unset AlPaso lets every step through.
  const auto paso = [this](int n) { return !AlPaso || AlPaso(n); };

  Resultado r = Resultado::Error;
  const clsDB::FinTransaccion fin = db_.EjecutarTransaccion([&] {
    // Set inside the body as well, so that any run of it starts from Error and not from an earlier
    // outcome.
    r = Resultado::Error;
    qint32 filas = 0;
    // The stamp is both condition and change: a sale read at RWVS 7 is updated only while it is
    // still 7, and becomes 8. Without a voucher a null string is bound, while the time and the
    // user are still recorded.
    if (!paso(0) ||
        !db_.EjecutarSQLParam(QStringLiteral("UPDATE Ventas SET ComprobanteRetencion = ?, "
                                             "FechaRegistroComprobanteRetencion = ") +
                                  sx.AhoraServidor() +
                                  QStringLiteral(", ComprobanteRetencionRegistradoPor = ?, RWVS = RWVS + 1 "
                                                 "WHERE idVenta = ? AND RWVS = ?"),
                              &filas,
                              {c.ConComprobante ? QVariant(numero) : QVariant(QMetaType(QMetaType::QString)),
                               usuario, v.idVenta, v.Sello},
                              callar())) {
      motivo = QStringLiteral("No se pudo guardar el comprobante de la venta.");
      return false;
    }
    // No row matched, so the stamp moved or the sale is gone. The statement itself succeeded,
    // which is why this is told apart from Error.
    if (filas != 1) {
      r = Resultado::Conflicto;
      motivo = clsRegTS::TextoConflicto(
          QStringLiteral("Esta venta ha sido modificada desde otra estación mientras se mostraba aquí en pantalla"));
      return false;
    }
    bool ok = paso(1);
    if (ok && c.ConComprobante) {
      // Fecha and Dia take the document's date at midnight, PeriodoLibro the first of the month: a
      // document of 15 March with any April day as period is booked under 1 April.
      ok = db_.EjecutarSQLParam(QStringLiteral("UPDATE Documentos SET Fecha = ?, Dia = ?, PeriodoLibro = ? "
                                               "WHERE idVenta = ? AND Tipo = ?"),
                                nullptr,
                                {medianoche(c.FechaDocumento), medianoche(c.FechaDocumento),
                                 medianoche(PrimerDia(c.Periodo)), v.idVenta, c.Tipo},
                                callar());
    } else if (ok) {
      // Back to the book month of the document's own date.
      ok = db_.EjecutarSQLParam(QStringLiteral("UPDATE Documentos SET PeriodoLibro = ") + sx.FechaMes(QStringLiteral("Fecha")) +
                                    QStringLiteral(" WHERE idVenta = ? AND Tipo = ?"),
                                nullptr, {v.idVenta, c.Tipo}, callar());
    }
    if (!ok) {
      motivo = QStringLiteral("No se pudo guardar el periodo del documento de la venta.");
      return false;
    }
    // The event text always has both sides, so a removal reads as the old number followed by
    // (ninguno).
    const QString nuevo = c.ConComprobante ? numero : QStringLiteral("(ninguno)");
    const QString anterior = v.Comprobante.isEmpty() ? QStringLiteral("(ninguno)") : v.Comprobante;
    const QString descripcion = QStringLiteral("Comprobante de retención de la venta ") + QString::number(v.idVenta) +
                                QStringLiteral(": ") + anterior + QStringLiteral(" a ") + nuevo;
    // Given db_, the connection running the transaction; a failed event returns false, just like a
    // failed update.
    if (!paso(2) || !RegistroServicios::obtener<ServiciosSeguridad>()->RegistrarEvento(
                        kTipoEvento, QStringLiteral("CRV"), descripcion, v.idVenta, nuevo, 0, &db_)) {
      motivo = QStringLiteral("No se pudo registrar el evento del cambio.");
      return false;
    }
    r = Resultado::Guardado;
    return true;
  });
  // The outcome of the transaction decides, not r: the body can finish with Guardado and the
  // commit still fail, and the next line then turns it into Error. Conflicto passes through
  // unchanged.
  if (fin == clsDB::FinTransaccion::Confirmada) return Resultado::Guardado;
  if (r == Resultado::Guardado) r = Resultado::Error;
  if (motivo.isEmpty()) motivo = QStringLiteral("No se pudo confirmar la transacción.");
  return r;
}
