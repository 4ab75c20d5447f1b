#pragma once
#include <QDateTime>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>

#include "RenglonEntradaSalida.h"
#include "numeros/Monto.h"
#include "typeCostoImportacion.h"

// A goods entry (IngresoMercancia) or exit (EgresoMercancia) document built
// by another part and handed whole to the posting engine, which checks,
// numbers, totals and posts it.
struct DocumentoEntradaSalida {
  qint32 idDocumento = 0;  // 0: a new document
  QString idProveedor = QStringLiteral("DEF");
  qint32 TipoEntrada = 1;
  bool EsEntrada = true;
  QDateTime FechaDoc;
  QDateTime Vence;
  QString Documento;
  QString NumeroPedido;  // empty: the engine numbers it for a point
  Monto AlicuotaUnica;
  typeCostoImportacion CostoImportacion;
  // Empty: the engine finds them from the point or the destination
  // inventory.
  QString idCompania;
  QString idSedeCompania;
  QString Inv;
  // The lines come from a transfer.
  bool DesdeTraslado = false;
  QList<RenglonEntradaSalida> Renglones;
  // How the engine posts it.
  QString PuntoDestino;
  QString InventarioDestino;
  qint32 idTrasladoOrigen = 0;  // stored when above 0
  bool UbicarPorInventarioDestino = false;

  // ---- the document's money, as the line collection totals it
  // False: the header's subtotal and tax are the sums of the lines, the
  // total their sum, and no charge or discount is stored.
  bool ConTotales = false;
  Monto CargosImponibles;
  Monto CargosNoImponibles;
  Monto OtroDescuento;
  Monto SubTotal;
  Monto Impuestos;
  Monto Total;
  QString NumeroControl;
  QString Categoria;
  QString Observaciones;

  // ---- what the posting claims and links inside its transaction
  // Stored as a purchase order: the lines are checked and their unit and
  // lot rows made, no stock, cost or supplier row moves, nothing is
  // claimed or linked.
  bool Borrador = false;
  // idDocumento is a stored draft read with this stamp (RWVS): the
  // posting takes it only while it is still a draft with that stamp.
  std::optional<qint32> RWVSBorrador;
  // The scanner batch the entry was made from: delivered to this entry by
  // the posting, or the posting is refused when another station took it.
  qint32 idIngresoProductos = 0;
  // The purchase the entry receives, or the one whose goods an exit gives
  // back to the supplier: linked in ComprasInventario.
  qint32 idCompra = 0;
  // Set by the posting: the purchase an ordinary entry without idCompra
  // recorded from itself (0 for none).
  qint32 idCompraRegistrada = 0;
  // The customs agent's bill of an import entry, posted with the entry as
  // the agent's purchase and its debit note when the settlement names an
  // agent (empty invoice: none). The agent's charges are of tax class 0.
  QString FacturaAgente;
  QString ControlAgente;
  QDateTime FechaFacturaAgente;
  // Set by the posting: the agent's purchase and note it recorded.
  qint32 idCompraAgente = 0;
  qint32 idNotaAgente = 0;
  // The kind of web or cloud document the entry was downloaded as, and
  // the order's code there.
  std::optional<qint32> vwebTipoDescarga;
  qint32 vwebCodigoMovimiento = 0;
  // The posted document of the other kind that this one reverses: marked
  // as reversed by this one, once.
  qint32 idDocumentoRevertido = 0;
};
