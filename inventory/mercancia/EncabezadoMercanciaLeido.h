#pragma once
#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include "numeros/Monto.h"

// One stored goods document's header as the window shows it: its numbers,
// dates, state, charges and the purchase that points to it.
struct EncabezadoMercanciaLeido {
  bool EsEntrada = true;
  qint32 id = 0;
  qint32 RWVS = 0;
  QString idCompania;
  QString idSedeCompania;
  QString Inv;
  QString idProveedor;
  QString NombreProveedor;
  QString Documento;
  QString NumeroControl;
  QString NumeroPedido;
  QDateTime FechaDoc;
  QDateTime Vence;
  QDateTime FechaCreacion;
  QDateTime FechaValidacion;
  QString Observaciones;
  QString idUsuario;
  QString Categoria;
  bool DocumentoRealizado = false;
  bool DocumentoAnulado = false;
  bool DocumentoDeTraslado = false;
  bool Borrador = false;
  bool TieneImagen = false;
  bool RenglonesArchivados = false;
  // CotizarEn = 1: the document was made in import mode.
  bool Importado = false;
  QString MonedaExtranjeraUtilizada;
  QString vwebPuntoDestino;
  bool PedidoVWEBCompleto = false;
  QDateTime vwebUltimaConexion;
  Monto CargosImponibles;
  Monto CargosNoImponibles;
  Monto OtroDescuento;
  Monto SubTotal;
  Monto Impuestos;
  Monto GranTotal;
  qint32 TipoEntrada = 0;
  qint32 idIngresoProductos = 0;
  qint32 idMovProd = 0;
  qint32 idMovimientoAnulado = 0;
  // The purchase the link table ties to the document; 0 for none.
  qint32 idCompraVinculada = 0;

  // The side panel's texts: "Creado:", "Validado:", "Anulado:",
  // "Imágenes:" and the first ten characters of the notes on one line.
  QString PanelCreado() const;
  QString PanelValidado() const;
  QString PanelAnulado() const;
  QString PanelImagenes() const;
  QString PanelNotas() const;
  QString PanelCompra() const;
};
