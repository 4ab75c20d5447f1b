#include "numeracion/AsignacionCorrelativoFiscal.h"

#include <QVariant>

#include "ServiciosSeguridad.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "companias/FormatoNumeroDocumento.h"
#include "numeracion/IRegistroDocumentoAsignado.h"
#include "numeracion/TextoNumeroCorrelativo.h"

bool AsignacionCorrelativoFiscal::LeerVenta(qint32 idVenta, Venta& v) {
  v = Venta();
  clsRecordset rs;
  if (!db_.AbrirRsParam(
          rs, QStringLiteral("SELECT idVenta, VentaRealizada, Anulado, GranTotal FROM Ventas WHERE idVenta = ?"),
          {idVenta}))
    return false;
  if (rs.Eof()) return true;
  v.idVenta = rs.Entero(QStringLiteral("idVenta"));
  v.Realizada = rs.Logico(QStringLiteral("VentaRealizada"));
  v.Anulada = rs.Logico(QStringLiteral("Anulado"));
  v.TotalNegativo = rs.Texto(QStringLiteral("GranTotal")).trimmed().startsWith(QLatin1Char('-'));
  clsRecordset docs;
  if (!db_.AbrirRsParam(docs,
                        QStringLiteral("SELECT Tipo, PrefijoNumero, Numero FROM Documentos WHERE idVenta = ? AND "
                                       "Tipo IN (0, 6) ORDER BY idFactura"),
                        {idVenta}))
    return false;
  for (; !docs.Eof(); docs.MoveNext()) {
    const QString numero =
        FormatoNumeroDocumento::Texto(docs.Texto(QStringLiteral("PrefijoNumero")), docs.Texto(QStringLiteral("Numero")));
    auto& destino = docs.Entero(QStringLiteral("Tipo")) == kFactura ? v.Factura : v.NotaCredito;
    if (!destino) destino = numero;
  }
  return true;
}

bool AsignacionCorrelativoFiscal::SerialesImpresoras(QStringList& seriales) {
  seriales.clear();
  clsRecordset rs;
  if (!db_.AbrirRs(rs, QStringLiteral("SELECT DISTINCT SerialImpresoraFiscal FROM Documentos WHERE "
                                      "SerialImpresoraFiscal IS NOT NULL")))
    return false;
  for (; !rs.Eof(); rs.MoveNext()) seriales << rs.Texto(QStringLiteral("SerialImpresoraFiscal"));
  return true;
}

qint32 AsignacionCorrelativoFiscal::NumeroZ(const Pedido& p) {
  if (p.SerialImpresora.isEmpty()) return -1;
  return TextoNumeroCorrelativo::Leer(p.TextoZ).value_or(-1);
}

AsignacionCorrelativoFiscal::Resultado AsignacionCorrelativoFiscal::Validar(const Venta& v, const Pedido& p,
                                                                            QString& mensaje) {
  mensaje.clear();
  if (v.idVenta <= 0 || !v.Realizada) return Resultado::VentaNoValida;
  const std::optional<QString>& emitido = p.Tipo == kFactura ? v.Factura : v.NotaCredito;
  if (emitido) {
    mensaje = QStringLiteral("Ya se encuentra emitido un documento bajo el número ") + *emitido +
              QStringLiteral(". Debe eliminar primero este correlativo antes de insertar otro correlativo");
    return Resultado::YaEmitido;
  }
  if (!p.SerialImpresora.isEmpty() && NumeroZ(p) <= 0) {
    mensaje = QStringLiteral("Debe especificar el número de reporte Z al que pertenece el ticket fiscal");
    return Resultado::FaltaZ;
  }
  return Resultado::Hecho;
}

AsignacionCorrelativoFiscal::Resultado AsignacionCorrelativoFiscal::Asignar(const Venta& v, const Pedido& p,
                                                                            QString& mensaje) {
  const Resultado r = Validar(v, p, mensaje);
  if (r != Resultado::Hecho) return r;
  auto registro = Servicio<IRegistroDocumentoAsignado>();
  IRegistroDocumentoAsignado::Solicitud s;
  s.idVenta = v.idVenta;
  s.Tipo = p.Tipo;
  s.Fecha = p.Fecha;
  // Every question of the numbering comes before the transaction.
  if (!registro->Preparar(s, mensaje)) return mensaje.isEmpty() ? Resultado::Cancelado : Resultado::Fallido;

  const qint32 z = NumeroZ(p);
  const QString descripcion =
      QStringLiteral("Correlativo fiscal asignado manualmente a la venta ") + QString::number(v.idVenta) +
      (p.Tipo == kFactura ? QStringLiteral(" (Factura)") : QStringLiteral(" (Nota de Crédito)")) +
      (p.SerialImpresora.isEmpty()
           ? QString()
           : QStringLiteral(" en IF ") + p.SerialImpresora + QStringLiteral(", Z ") + QString::number(z));
  QString motivo;
  bool emitidoYa = false;
  const auto fin = db_.EjecutarTransaccion([&] {
    motivo.clear();
    emitidoYa = false;
    // The sale's row first: a second station assigning the same sale waits
    // here, and then finds the document this one wrote.
    qint32 n = 0;
    if (!db_.EjecutarSQLParam(QStringLiteral("UPDATE Ventas SET RWVS = RWVS + 1 WHERE idVenta = ?"), &n, {v.idVenta},
                              {.avisarError = false}) ||
        n != 1)
      return false;
    clsRecordset rs;
    if (!db_.AbrirRsParam(rs,
                          QStringLiteral("SELECT PrefijoNumero, Numero FROM Documentos WHERE idVenta = ? AND Tipo = ?"),
                          {v.idVenta, p.Tipo}, {.avisarError = false}))
      return false;
    if (!rs.Eof()) {
      emitidoYa = true;
      mensaje = QStringLiteral("Ya se encuentra emitido un documento bajo el número ") +
                FormatoNumeroDocumento::Texto(rs.Texto(QStringLiteral("PrefijoNumero")),
                                              rs.Texto(QStringLiteral("Numero"))) +
                QStringLiteral(". Debe eliminar primero este correlativo antes de insertar otro correlativo");
      return false;
    }
    if (!registro->Registrar(db_, s, motivo)) return false;
    if (!p.SerialImpresora.isEmpty()) {
      if (!db_.EjecutarSQLParam(QStringLiteral("UPDATE Documentos SET SerialImpresoraFiscal = ?, NumeroFiscalDia = 0, "
                                               "TieneControl = ") +
                                    db_.Sintaxis().sFalse() +
                                    QStringLiteral(", NumeroControl = NULL, Z = ? WHERE idVenta = ? AND Tipo = ?"),
                                &n, {p.SerialImpresora, z, v.idVenta, p.Tipo}, {.avisarError = false}) ||
          n < 1) {
        if (motivo.isEmpty()) motivo = QStringLiteral("No se pudieron guardar los datos de la impresora fiscal.");
        return false;
      }
    }
    if (!Servicio<ServiciosSeguridad>()->RegistrarEvento(kTipoEvento, QStringLiteral("CORA"), descripcion, v.idVenta,
                                                         QString(), 0, &db_)) {
      motivo = QStringLiteral("No se pudo anotar el evento de la asignación.");
      return false;
    }
    return true;
  });
  if (fin == clsDB::FinTransaccion::Confirmada) return Resultado::Hecho;
  if (emitidoYa) return Resultado::YaEmitido;
  mensaje = motivo.isEmpty() ? QStringLiteral("No se pudo registrar el documento fiscal de esta venta.") : motivo;
  return Resultado::Fallido;
}
