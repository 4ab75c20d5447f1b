#include "almacen/CargaVenta.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QVariant>

#include "almacen/CargaRenglones.h"
#include "cambios/clsRegTS.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSentenciaPreparada.h"
#include "lineas/clsRenglonFactura.h"
#include "retenciones/RetencionISLRFilaVenta.h"

namespace {

QDateTime fechaDe(const clsRecordset& rs, const QString& campo) {
  const QVariant v = rs.Valor(campo);
  return v.isNull() ? QDateTime() : v.toDateTime();
}

void leerEncabezado(const clsRecordset& rs, EncabezadoVenta& e) {
  e.idVenta = rs.Entero(QStringLiteral("idVenta"));
  e.idVentaAfectada = rs.Entero(QStringLiteral("idVentaAfectada"));
  e.idCliente = rs.Texto(QStringLiteral("idCliente"));
  e.PacientePredeterminado = rs.Texto(QStringLiteral("PacientePredeterminado"));
  e.idSede = rs.Texto(QStringLiteral("idSede"));
  e.FechaValidacion = fechaDe(rs, QStringLiteral("FechaValidacion"));
  e.FechaAnulacion = fechaDe(rs, QStringLiteral("FechaAnulacion"));
  e.FechaCreacion = fechaDe(rs, QStringLiteral("FechaCreacion"));
  e.idUsuario = rs.Texto(QStringLiteral("idUsuario"));
  e.SubTotal = rs.MontoCampo(QStringLiteral("SubTotal"));
  e.Descuentos = rs.MontoCampo(QStringLiteral("Descuentos"));
  e.OtroDescuento = rs.MontoCampo(QStringLiteral("OtroDescuento"));
  e.Impuestos = rs.MontoCampo(QStringLiteral("Impuestos"));
  e.GranTotal = rs.MontoCampo(QStringLiteral("GranTotal"));
  e.VentaRealizada = rs.Logico(QStringLiteral("VentaRealizada"));
  e.Borrador = rs.Logico(QStringLiteral("Borrador"));
  e.CotizarEn = rs.Entero(QStringLiteral("CotizarEn"));
  // A sale quoted in local currency keeps no foreign figures.
  if (e.CotizarEn != 0) {
    e.MonedaExtranjeraUtilizada = rs.Texto(QStringLiteral("MonedaExtranjeraUtilizada"));
    e.FactorDeCambioUtilizado = rs.MontoCampo(QStringLiteral("FactorDeCambioUtilizado"));
    e.ModoMostrarDivisa = rs.Entero(QStringLiteral("ModoMostrarDivisa"));
  }
  e.PuntoDeVenta = rs.Logico(QStringLiteral("PuntoDeVenta"));
  e.DocumentoCompra = rs.Texto(QStringLiteral("DocumentoCompra"));
  e.RealizadoPor = rs.Texto(QStringLiteral("RealizadoPor"));
  e.EsNota = rs.Logico(QStringLiteral("EsNota"));
  e.Categoria = rs.Texto(QStringLiteral("Categoria"));
  e.DescripcionModoPago = rs.Texto(QStringLiteral("DescripcionModoPago"));
  e.Notas = rs.Texto(QStringLiteral("Notas"));
  e.ecPedido = rs.Texto(QStringLiteral("ecPedido"));
  e.Vencimiento = fechaDe(rs, QStringLiteral("Vencimiento"));
  e.DescuentoPrP = rs.MontoCampo(QStringLiteral("DescuentoPrP"));
  e.CobroAdelantado = rs.Logico(QStringLiteral("CobroAdelantado"));
  e.Ambiente = rs.Texto(QStringLiteral("Ambiente"));
  e.Mesa = rs.Texto(QStringLiteral("Mesa"));
  e.CostoActual = rs.MontoCampo(QStringLiteral("CostoActual"));
  e.CostoProm = rs.MontoCampo(QStringLiteral("CostoProm"));
  e.CostoCAP = rs.MontoCampo(QStringLiteral("CostoCAP"));
  e.Anulado = rs.Logico(QStringLiteral("Anulado"));
  e.VentaACredito = rs.Logico(QStringLiteral("VentaACredito"));
  e.ComprobanteRetencion = rs.Texto(QStringLiteral("ComprobanteRetencion"));
  e.TieneComprobanteRetencion = !e.ComprobanteRetencion.isEmpty();
  e.FechaRegistroComprobanteRetencion = rs.EsNulo(QStringLiteral("FechaRegistroComprobanteRetencion"))
                                            ? QDateTime::currentDateTime()
                                            : fechaDe(rs, QStringLiteral("FechaRegistroComprobanteRetencion"));
  e.ComprobanteRetencionRegistradoPor = rs.Texto(QStringLiteral("ComprobanteRetencionRegistradoPor"));
}

}  // namespace

bool CargaVenta::CargarVenta(qint32 idVenta, EncabezadoVenta& encabezado, clsRenglonFactura& lineas, clsRegTS& sello,
                             bool RenglonesComoSoloLectura) {
  motivo_.clear();
  clsRecordset rs;
  if (!db_.SentenciaReutilizableSilenciosa(QStringLiteral("SELECT * FROM Ventas WHERE idVenta = ?")).Abrir(rs, {idVenta})) {
    motivo_ = QStringLiteral("No se pudo leer la venta");
    return false;
  }
  if (rs.Eof()) {
    motivo_ = QStringLiteral("La venta %1 no existe").arg(idVenta);
    return false;
  }
  EncabezadoVenta e;
  leerEncabezado(rs, e);
  if (!RetencionISLRFilaVenta::Leer(db_, rs, e.RetencionISLR, &motivo_)) return false;
  clsRegTS s;
  s.CapturarTS(rs);
  rs.Close();

  bool leido = db_.SentenciaReutilizableSilenciosa(QStringLiteral("SELECT Descripcion FROM Clientes WHERE idCliente = ?"))
                   .Recorrer({e.idCliente}, [&](const QSqlQuery& q) { e.DescripcionCliente = clsRecordset::TextoDe(q.value(0)); });
  if (!leido) {
    motivo_ = QStringLiteral("No se pudo leer el cliente de la venta");
    return false;
  }
  leido = db_.SentenciaReutilizableSilenciosa(
                 QStringLiteral("SELECT Tipo, Serie, PrefijoNumero, Fecha, Numero, SerialImpresoraFiscal, Z, "
                                "TieneControl, NumeroControl, PrefijoNumeroControl FROM Documentos WHERE idVenta = ? "
                                "ORDER BY idFactura"))
              .Recorrer({idVenta}, [&](const QSqlQuery& q) {
                const int slot = EncabezadoVenta::SlotDeTipo(clsRecordset::EnteroDe(q.value(0)));
                if (slot < 0) return;
                DatosDocumento d;
                d.Existe = true;
                d.Serie = clsRecordset::TextoDe(q.value(1));
                d.PrefijoNumero = clsRecordset::TextoDe(q.value(2));
                d.Fecha = q.value(3).isNull() ? QDateTime() : q.value(3).toDateTime();
                d.Numero = clsRecordset::TextoDe(q.value(4));
                d.SerialImpresoraFiscal = clsRecordset::TextoDe(q.value(5));
                d.EsFiscal = !d.SerialImpresoraFiscal.isEmpty();
                d.Z = clsRecordset::TextoDe(q.value(6));
                d.TieneControl = clsRecordset::LogicoDe(q.value(7));
                if (d.TieneControl) {
                  d.NumeroControl = clsRecordset::TextoDe(q.value(8));
                  d.PrefijoNumeroControl = clsRecordset::TextoDe(q.value(9));
                }
                e.Documentos[static_cast<size_t>(slot)] = d;
              });
  if (!leido) {
    motivo_ = QStringLiteral("No se pudieron leer los documentos de la venta");
    return false;
  }

  CargaRenglones carga(db_);
  if (CargarSeriales) carga.CargarSeriales = CargarSeriales;
  if (CompletarInfoRenglon) carga.CompletarInfoRenglon = CompletarInfoRenglon;
  if (!carga.CargarRenglones(lineas, idVenta, false, QString(), -1, true, RenglonesComoSoloLectura)) {
    motivo_ = carga.Motivo();
    return false;
  }
  encabezado = e;
  sello = s;
  return true;
}
