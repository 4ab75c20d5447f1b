#pragma once
#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include <array>

#include "numeros/Monto.h"
#include "encabezado/DatosDocumento.h"
#include "encabezado/RetencionISLRVenta.h"

// The header of one sale: the image of its Ventas row (each field named as
// its column unless said otherwise) plus its issued documents and working
// values of the save. A plain value: the selling windows, the controller
// and the posting exchange it whole.
struct EncabezadoVenta {
  // Slots of Documentos, one per document kind, in this order.
  enum SlotDocumento { DocFactura = 0, DocNotaCredito, DocNotaEntrega, DocPedido, DocPresupuesto, DocNotaDebito, NumSlots };
  // The slot of a document kind (Documentos.Tipo); -1 for a kind a sale
  // does not keep.
  static int SlotDeTipo(qint32 tipo) {
    switch (tipo) {
      case 0: return DocFactura;
      case 6: return DocNotaCredito;
      case 1: return DocNotaEntrega;
      case 4: return DocPedido;
      case 2: return DocPresupuesto;
      case 5: return DocNotaDebito;
      default: return -1;
    }
  }

  // 0 while the sale has no row.
  qint32 idVenta = 0;
  // The sale a return was made from (0 for NULL); an annulled sale points
  // to itself.
  qint32 idVentaAfectada = 0;
  QString idCliente;
  QString PacientePredeterminado;
  // Not a column: Clientes.Descripcion, read at load.
  QString DescripcionCliente;
  QString idSede;
  QDateTime FechaValidacion;
  QDateTime FechaAnulacion;
  QDateTime FechaCreacion;
  QString idUsuario;
  Monto SubTotal;
  Monto Descuentos;
  Monto OtroDescuento;
  Monto Impuestos;
  // Negative for a return.
  Monto GranTotal;
  bool VentaRealizada = false;
  bool Borrador = false;
  qint32 CotizarEn = 0;
  QString MonedaExtranjeraUtilizada;
  Monto FactorDeCambioUtilizado = Monto(1);
  qint32 ModoMostrarDivisa = 0;
  bool PuntoDeVenta = false;
  QString DocumentoCompra;
  QString RealizadoPor;
  // Not a column: the payment details the save writes.
  QString DetallesPago;
  bool EsNota = false;
  QString Categoria;
  QString DescripcionModoPago;
  QString Notas;
  QString ecPedido;
  // Not columns: the web order's amount, paid amount and sequence.
  Monto MontoPedido;
  Monto MontoPagadoPedido;
  qint32 OrdenPedido = 0;
  QDateTime Vencimiento;
  Monto DescuentoPrP;
  bool CobroAdelantado = false;
  QString Ambiente;
  QString Mesa;
  Monto CostoActual;
  Monto CostoProm;
  Monto CostoCAP;
  // Not columns: the documents issued, one slot per kind (SlotDocumento).
  std::array<DatosDocumento, NumSlots> Documentos{};
  bool Anulado = false;
  bool VentaACredito = false;
  QString ComprobanteRetencion;
  QDateTime FechaRegistroComprobanteRetencion;
  QString ComprobanteRetencionRegistradoPor;
  // Not a column: the voucher number is not empty.
  bool TieneComprobanteRetencion = false;
  RetencionISLRVenta RetencionISLR;
  // Not columns: the number of the document to issue is known beforehand
  // (the sales document by totals); the validation registers it.
  bool DocumentoPreestablecido = false;
  qint32 TipoDocumentoPreestablecido = 0;
  DatosDocumento DatosDocumentoPreestablecido;
  // Not columns: what the customer owes after withholdings.
  bool MontoACobrarCalculado = false;
  Monto MontoACobrar;

  bool CargadoDB() const { return idVenta > 0; }
};
