#pragma once
#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include <array>

#include "numeros/Monto.h"
#include "numeros/TasaImpuesto.h"

// Printer families as the workstation's settings store them.
namespace TipoImpresoraFiscal {
inline constexpr qint32 kNinguna = -1;          // every sale goes to the print queue
inline constexpr qint32 kEpson = 0;             // Epson / PnP / Hasar
inline constexpr qint32 kBMC = 1;               // BMC / The Factory HKA
inline constexpr qint32 kNPF542 = 2;
inline constexpr qint32 kBematech = 3;
inline constexpr qint32 kVMAX = 4;
inline constexpr qint32 kFacturaElectronica = 5;  // Mexican electronic invoice
}  // namespace TipoImpresoraFiscal

// The payments of a document: entry i is the printer's payment medium i + 1.
// The sale fills 0 with cash, 4 with cheques, 5 with the other forms and the
// withholdings, 8 with debit cards and 12 with credit cards.
inline constexpr int kMediosDePagoFiscales = 16;
using PagosFiscales = std::array<Monto, kMediosDePagoFiscales>;

// What a driver needs of a sale's header to act on its issued document.
struct EncabezadoVentaFiscal {
  qint32 idVenta = 0;
  QString idCliente;
  QString idSede;
  QString idUsuario;
  Monto SubTotal;
  Monto Descuentos;     // the lines' discounts
  Monto OtroDescuento;  // the document's discount
  Monto GranTotal;
  QString Notas;
  QString DocumentoCompra;
  bool Anulado = false;
  bool VentaRealizada = false;
};

// The header of a fiscal document. The DAF_ values describe the invoice a
// credit note affects.
struct EncabezadoDocumentoFiscal {
  QString Nombre;
  QString RIF;
  QString Direccion;
  QString Telefono;
  QString Vendedor;
  bool EsDevolucion = false;
  qint32 DAF_Numero = 0;
  QDateTime DAF_Fecha;
  QString DAF_SerialIF;
  QString NumeroOrden;
  QString DireccionClienteCalle;
  QString DireccionClienteComunidad;
  QString DireccionClienteParroquia;
  QString DireccionClienteMunicipio;
  QString DireccionClienteEstado;
  QString DireccionClientePais;
  QString DAF_Prefijo;
  Monto DAF_MontoTotal;
  QString OrdenDeCompra;
};

// One item line of a fiscal document. The rate is an exact fraction (0.125
// for 12,5 %); only the driver turns it into the printer's field.
struct LineaDocumentoFiscal {
  bool EsDevolucion = false;
  QString Descripcion;
  TasaImpuesto Alicuota;
  QString TextoExtra;  // serials, composite variants
  Monto Cantidad;
  Monto PrecioUnit;
  Monto DescuentoUnitario;
  QString AbreviaturaUnidad;
  bool Exento = false;
  bool SoloDescripcionCompleta = false;
  QString CodigoItem;
  QString InfoLicores;
};
