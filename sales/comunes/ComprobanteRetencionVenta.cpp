#include "comunes/ComprobanteRetencionVenta.h"

#include <QVariant>

#include <vector>

#include "clsDB.h"
#include "clsRecordset.h"

namespace {

QDate PrimeroDeMes(const QDate& d) { return d.isValid() ? QDate(d.year(), d.month(), 1) : QDate(); }

QVariant FechaONula(const QDate& d) {
  return d.isValid() ? QVariant(QDateTime(d, QTime(0, 0))) : QVariant(QMetaType(QMetaType::QDateTime));
}

}  // namespace

QString ComprobanteRetencionVenta::TextoSinDocumento() {
  return QStringLiteral("Esta venta no tiene factura o nota de crédito emitida. No se puede emitir comprobante");
}
QString ComprobanteRetencionVenta::TextoNumeroInvalido() {
  return QStringLiteral("Debe introducir un numero de comprobante de 14 dígitos");
}

bool ComprobanteRetencionVenta::Cargar(clsDB& db, qint32 idVenta, const QDateTime& ahora,
                                       ComprobanteRetencionVenta& c, QString& motivo) {
  motivo.clear();
  c = ComprobanteRetencionVenta{};
  clsRecordset rs;
  if (!db.AbrirRsParam(rs,
                       QStringLiteral("SELECT V.idVenta, V.FechaValidacion, C.Descripcion, V.SubTotal, V.Descuentos, "
                                      "V.OtroDescuento, V.Impuestos, V.GranTotal, V.ComprobanteRetencion, "
                                      "V.FechaRegistroComprobanteRetencion FROM Ventas V LEFT JOIN Clientes C ON "
                                      "C.idCliente = V.idCliente WHERE V.idVenta = ?"),
                       {idVenta}, {.avisarError = false}) ||
      rs.Eof())
    return false;
  c.idVenta = idVenta;
  if (!rs.EsNulo(QStringLiteral("FechaValidacion"))) c.FechaValidacion = rs.FechaHora(QStringLiteral("FechaValidacion"));
  c.Cliente = rs.Texto(QStringLiteral("Descripcion"));
  c.SubTotal = rs.MontoCampo(QStringLiteral("SubTotal")) - rs.MontoCampo(QStringLiteral("Descuentos")) -
               rs.MontoCampo(QStringLiteral("OtroDescuento"));
  c.Impuestos = rs.MontoCampo(QStringLiteral("Impuestos"));
  c.GranTotal = rs.MontoCampo(QStringLiteral("GranTotal"));
  c.Numero = rs.Texto(QStringLiteral("ComprobanteRetencion"));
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
  c.TipoElegido = c.Factura.Existe ? kFactura : kNotaCredito;
  c.FechaDocumento = c.Elegido().Fecha.date();
  c.Establecer = !c.Numero.isEmpty();
  c.Periodo = PrimeroDeMes((c.Establecer ? registrado : ahora).date());
  return true;
}

QString ComprobanteRetencionVenta::Validar(const ComprobanteRetencionVenta& c) {
  if (!c.Establecer) return {};
  if (c.Numero.size() != kLongitudNumero) return TextoNumeroInvalido();
  for (QChar ch : c.Numero)
    if (!ch.isDigit()) return TextoNumeroInvalido();
  if (!c.Periodo.isValid()) return QStringLiteral("El periodo del comprobante no es válido.");
  if (!c.FechaDocumento.isValid()) return QStringLiteral("La fecha de la factura no es válida.");
  return {};
}

bool ComprobanteRetencionVenta::PeriodoDeNumero(const QString& numero, QDate& periodo) {
  if (numero.size() < 6) return false;
  bool okAnno = false, okMes = false;
  const int anno = numero.left(4).toInt(&okAnno);
  const int mes = numero.mid(4, 2).toInt(&okMes);
  if (!okAnno || !okMes || anno < 2000 || anno > 2999 || mes < 1 || mes > 12) return false;
  periodo = QDate(anno, mes, 1);
  return true;
}

bool ComprobanteRetencionVenta::Guardar(clsDB& db, const ComprobanteRetencionVenta& c, const QString& usuario,
                                        const QDateTime& ahora, QString& motivo) {
  motivo = Validar(c);
  if (!motivo.isEmpty()) return false;
  if (!db.vBeginTrans()) {
    motivo = QStringLiteral("No se pudo iniciar la transacción del comprobante.");
    return false;
  }
  auto fallo = [&](const QString& m) {
    db.vRollBackTrans();
    motivo = m;
    return false;
  };
  qint32 n = 0;
  if (!db.EjecutarSQLParam(QStringLiteral("UPDATE Ventas SET ComprobanteRetencion = ?, "
                                          "FechaRegistroComprobanteRetencion = ?, ComprobanteRetencionRegistradoPor = ? "
                                          "WHERE idVenta = ?"),
                           &n,
                           {c.Establecer ? QVariant(c.Numero) : QVariant(QMetaType(QMetaType::QString)), ahora,
                            usuario.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(usuario), c.idVenta},
                           {.avisarError = false}) ||
      n != 1)
    return fallo(QStringLiteral("No se pudo guardar el comprobante de la venta."));
  if (c.Establecer) {
    if (!db.EjecutarSQLParam(QStringLiteral("UPDATE Documentos SET Fecha = ?, Dia = ?, PeriodoLibro = ? WHERE "
                                            "idVenta = ? AND Tipo = ?"),
                             nullptr,
                             {FechaONula(c.FechaDocumento), FechaONula(c.FechaDocumento), FechaONula(c.Periodo),
                              c.idVenta, c.TipoElegido},
                             {.avisarError = false}))
      return fallo(QStringLiteral("No se pudo guardar el periodo del documento."));
  } else {
    // Back into the book month of the document's own date.
    struct Fila {
      qint32 id;
      QDate fecha;
    };
    std::vector<Fila> filas;
    clsRecordset rs;
    if (!db.AbrirRsParam(rs, QStringLiteral("SELECT idFactura, Fecha FROM Documentos WHERE idVenta = ? AND Tipo = ?"),
                         {c.idVenta, c.TipoElegido}, {.avisarError = false}))
      return fallo(QStringLiteral("No se pudo leer el documento de la venta."));
    for (; !rs.Eof(); rs.MoveNext())
      filas.push_back({rs.Entero(QStringLiteral("idFactura")),
                       rs.EsNulo(QStringLiteral("Fecha")) ? QDate() : rs.FechaHora(QStringLiteral("Fecha")).date()});
    for (const Fila& f : filas)
      if (!db.EjecutarSQLParam(QStringLiteral("UPDATE Documentos SET PeriodoLibro = ? WHERE idFactura = ?"), nullptr,
                               {FechaONula(PrimeroDeMes(f.fecha)), f.id}, {.avisarError = false}))
        return fallo(QStringLiteral("No se pudo guardar el periodo del documento."));
  }
  if (!db.vCommitTrans(false)) return fallo(QStringLiteral("No se pudo confirmar el comprobante."));
  return true;
}
