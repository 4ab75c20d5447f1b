/*
 * Loads, checks and stores the withholding voucher number of a sale, together with the book period
 * of its invoice or credit note. Cargar fills the object along with the row stamp RWVS and the old
 * number; the caller edits it and passes it to Guardar, which validates it again. Guardar updates
 * the sale, then the document, then logs the event, in one transaction. The stamp ties the two
 * calls together: if the sale has changed since Cargar, nothing is stored and a conflict is
 * reported.
 */
#include "comunes/ComprobanteRetencionVenta.h"

#include <QVariant>

#include <vector>

#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"
#include "cambios/clsRegTS.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"

namespace {

// Book periods are kept as the first day of the month: 17 March becomes 1 March. An invalid date
// stays invalid and is later stored as NULL.
QDate PrimeroDeMes(const QDate& d) { return d.isValid() ? QDate(d.year(), d.month(), 1) : QDate(); }

QVariant FechaONula(const QDate& d) {
  return d.isValid() ? QVariant(QDateTime(d, QTime(0, 0))) : QVariant(QMetaType(QMetaType::QDateTime));
}

}  // namespace

QString ComprobanteRetencionVenta::TextoSinDocumento() {
  return QStringLiteral("Esta venta no tiene factura o nota de crédito emitida. No se puede emitir comprobante");
}
QString ComprobanteRetencionVenta::TextoNumeroInvalido() {
  return QStringLiteral("Debe introducir un número de comprobante de 14 dígitos");
}

// False with an empty motivo means that a read failed or the sale does not exist; a text is given
// only when the sale has no document. On false, c may be partly filled.
bool ComprobanteRetencionVenta::Cargar(clsDB& db, qint32 idVenta, const QDateTime& ahora,
                                       ComprobanteRetencionVenta& c, QString& motivo) {
  motivo.clear();
  c = ComprobanteRetencionVenta{};
  clsRecordset rs;
  if (!db.AbrirRsParam(rs,
                       QStringLiteral("SELECT V.idVenta, V.FechaValidacion, C.Descripcion, V.SubTotal, V.Descuentos, "
                                      "V.OtroDescuento, V.Impuestos, V.GranTotal, V.ComprobanteRetencion, "
                                      "V.FechaRegistroComprobanteRetencion, V.RWVS FROM Ventas V LEFT JOIN Clientes C ON "
                                      "C.idCliente = V.idCliente WHERE V.idVenta = ?"),
                       {idVenta}, {.avisarError = false}) ||
      rs.Eof())
    return false;
  c.idVenta = idVenta;
  if (!rs.EsNulo(QStringLiteral("FechaValidacion"))) c.FechaValidacion = rs.FechaHora(QStringLiteral("FechaValidacion"));
  c.Cliente = rs.Texto(QStringLiteral("Descripcion"));
  // Net of both discounts: 100 with Descuentos 5 and OtroDescuento 3 shows 92.
  c.SubTotal = rs.MontoCampo(QStringLiteral("SubTotal")) - rs.MontoCampo(QStringLiteral("Descuentos")) -
               rs.MontoCampo(QStringLiteral("OtroDescuento"));
  c.Impuestos = rs.MontoCampo(QStringLiteral("Impuestos"));
  c.GranTotal = rs.MontoCampo(QStringLiteral("GranTotal"));
  c.Numero = rs.Texto(QStringLiteral("ComprobanteRetencion"));
  // Kept apart from the editable number so that the event can tell what was replaced.
  c.NumeroAnterior = c.Numero;
  // Guardar writes only if the row still carries this stamp.
  c.Sello = rs.Valor(QStringLiteral("RWVS")).toLongLong();
  const QDateTime registrado = rs.EsNulo(QStringLiteral("FechaRegistroComprobanteRetencion"))
                                   ? ahora
                                   : rs.FechaHora(QStringLiteral("FechaRegistroComprobanteRetencion"));

  clsRecordset docs;
  if (!db.AbrirRsParam(docs,
                       QStringLiteral("SELECT Tipo, PrefijoNumero, Numero, Fecha FROM Documentos WHERE idVenta = ? "
                                      "AND Tipo IN (0, 6) ORDER BY idFactura"),
                       {idVenta}, {.avisarError = false}))
    return false;
  while (!docs.Eof()) {
    Documento& d = docs.Entero(QStringLiteral("Tipo")) == kNotaCredito ? c.NotaCredito : c.Factura;
    // The first document of each kind by idFactura is kept; later ones of that kind are skipped.
    if (!d.Existe) {
      d.Existe = true;
      d.PrefijoNumero = docs.Texto(QStringLiteral("PrefijoNumero"));
      d.Numero = docs.Entero(QStringLiteral("Numero"));
      if (!docs.EsNulo(QStringLiteral("Fecha"))) d.Fecha = docs.FechaHora(QStringLiteral("Fecha"));
    }
    docs.MoveNext();
  }
  if (!c.Factura.Existe && !c.NotaCredito.Existe) {
    motivo = TextoSinDocumento();
    return false;
  }
  // The invoice is preferred when the sale has both. The choice decides which Documentos rows
  // Guardar updates.
  c.TipoElegido = c.Factura.Existe ? kFactura : kNotaCredito;
  c.FechaDocumento = c.Elegido().Fecha.date();
  c.Establecer = !c.Numero.isEmpty();
  // A sale that already has a number opens on the month it was registered in; otherwise the
  // current month is proposed.
  c.Periodo = PrimeroDeMes((c.Establecer ? registrado : ahora).date());
  return true;
}

// An empty result means valid. Nothing is checked when the number is being removed, as none of
// these fields is then written.
QString ComprobanteRetencionVenta::Validar(const ComprobanteRetencionVenta& c) {
  if (!c.Establecer) return {};
  if (c.Numero.size() != kLongitudNumero) return TextoNumeroInvalido();
  // ASCII digits only: a digit of another script is no voucher number.
  for (QChar ch : c.Numero)
    if (ch < QLatin1Char('0') || ch > QLatin1Char('9')) return TextoNumeroInvalido();
  // Only whether the prefix parses matters here; the month itself is not used.
  QDate nombrado;
  if (!PeriodoDeNumero(c.Numero, nombrado))
    return QStringLiteral("Los primeros seis dígitos del comprobante deben ser un año y un mes (AAAAMM).");
  if (!c.Periodo.isValid()) return QStringLiteral("El periodo del comprobante no es válido.");
  if (!c.FechaDocumento.isValid()) return QStringLiteral("La fecha de la factura no es válida.");
  return {};
}

// Reads the month out of the first six digits: 202403 gives 1 March 2024, while 202413 is refused.
// On false, periodo is left as it was. The length is tested here too, since the method can be
// called by itself.
bool ComprobanteRetencionVenta::PeriodoDeNumero(const QString& numero, QDate& periodo) {
  if (numero.size() < 6) return false;
  // Tested by hand because toInt also takes signs and blanks: "2024 5" would otherwise pass as May
  // 2024.
  for (int i = 0; i < 6; ++i)
    if (numero[i] < QLatin1Char('0') || numero[i] > QLatin1Char('9')) return false;
  bool okAnno = false, okMes = false;
  const int anno = numero.left(4).toInt(&okAnno);
  const int mes = numero.mid(4, 2).toInt(&okMes);
  if (!okAnno || !okMes || anno < 2000 || anno > 2999 || mes < 1 || mes > 12) return false;
  periodo = QDate(anno, mes, 1);
  return true;
}

// conflicto separates a change made elsewhere, where the caller should load again, from other
// failures.
bool ComprobanteRetencionVenta::Guardar(clsDB& db, const ComprobanteRetencionVenta& c, const QString& usuario,
                                        QString& motivo, bool* conflicto) {
  if (conflicto) *conflicto = false;
  motivo = Validar(c);
  if (!motivo.isEmpty()) return false;
  const clsSQLSyntaxEngine& sx = db.Sintaxis();
  bool choque = false;
  const clsDB::FinTransaccion fin = db.EjecutarTransaccion([&] {
    choque = false;
    qint32 n = 0;
    // The sale row first, under the stamp read; the time is the server's.
    if (!db.EjecutarSQLParam(QStringLiteral("UPDATE Ventas SET ComprobanteRetencion = ?, "
                                            "FechaRegistroComprobanteRetencion = ") +
                                 sx.AhoraServidor() +
                                 QStringLiteral(", ComprobanteRetencionRegistradoPor = ?, RWVS = RWVS + 1 "
                                                "WHERE idVenta = ? AND RWVS = ?"),
                             &n,
                             {c.Establecer ? QVariant(c.Numero) : QVariant(QMetaType(QMetaType::QString)),
                              usuario.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(usuario),
                              c.idVenta, c.Sello},
                             {.avisarError = false})) {
      motivo = QStringLiteral("No se pudo guardar el comprobante de la venta.");
      return false;
    }
    // No row means that the stamp moved on or the sale is gone; both are reported as a conflict.
    if (n != 1) {
      choque = true;
      motivo = clsRegTS::TextoConflicto(
          QStringLiteral("Esta venta ha sido modificada desde otra estación mientras se mostraba aquí en pantalla"));
      return false;
    }
    // Setting a number moves the document's date, day and book month. Removing it touches the book
    // month alone and leaves the document's date as it stands, skipping documents without one.
    const bool ok =
        c.Establecer
            ? db.EjecutarSQLParam(QStringLiteral("UPDATE Documentos SET Fecha = ?, Dia = ?, PeriodoLibro = ? WHERE "
                                                 "idVenta = ? AND Tipo = ?"),
                                  nullptr,
                                  {FechaONula(c.FechaDocumento), FechaONula(c.FechaDocumento),
                                   FechaONula(PrimeroDeMes(c.Periodo)), c.idVenta, c.TipoElegido},
                                  {.avisarError = false})
            // Back into the book month of the document's own date.
            : db.EjecutarSQLParam(QStringLiteral("UPDATE Documentos SET PeriodoLibro = ") +
                                      sx.FechaMes(QStringLiteral("Fecha")) +
                                      QStringLiteral(" WHERE idVenta = ? AND Tipo = ? AND Fecha IS NOT NULL"),
                                  nullptr, {c.idVenta, c.TipoElegido}, {.avisarError = false});
    if (!ok) {
      motivo = QStringLiteral("No se pudo guardar el periodo del documento.");
      return false;
    }
    // Gives text such as "(ninguno) a 20240300000001" for a first number, or the reverse when it
    // is removed.
    const QString ninguno = QStringLiteral("(ninguno)");
    const QString nuevo = c.Establecer ? c.Numero : ninguno;
    const QString descripcion = QStringLiteral("Comprobante de retención de la venta ") + QString::number(c.idVenta) +
                                QStringLiteral(": ") + (c.NumeroAnterior.isEmpty() ? ninguno : c.NumeroAnterior) +
                                QStringLiteral(" a ") + nuevo;
    // The event is logged through the same connection, and a failure here fails the whole change,
    // so no voucher is altered without its trace.
    if (!RegistroServicios::obtener<ServiciosSeguridad>()->RegistrarEvento(kTipoEvento, NombreEvento(), descripcion,
                                                                           c.idVenta, nuevo, 0, &db)) {
      motivo = QStringLiteral("No se pudo registrar el evento del cambio de comprobante.");
      return false;
    }
    return true;
  });
  if (conflicto) *conflicto = choque;
  if (fin == clsDB::FinTransaccion::Confirmada) return true;
  // Still empty when the steps above succeeded but the transaction was not confirmed.
  if (motivo.isEmpty()) motivo = QStringLiteral("No se pudo confirmar el comprobante.");
  return false;
}
