#pragma once

// What kind of record a stored picture belongs to. Item photographs are
// stored under origin 1, which has no name of its own.
enum eOrigenImagen : int {
  eOrigenImagenFichaItem = 0,
  eOrigenImagenLogoReportes = 400,
  eOrigenImagenDocumentoEntradaInventario = 100,
  eOrigenImagenDocumentoSalidaInventario = 101,
  eOrigenImagenDocumentoFacturaVenta = 102,
  eOrigenImagenDocumentoOrdenDeCompra = 103,
  eOrigenImagenDocumentoCompra = 104,
  eOrigenImagenFichaCliente = 500,
  eOrigenImagenFichaPersonal = 501,
  eOrigenImagenBancosComprobante = 600,
  eOrigenImagenBotonera = 300,
  eOrigenImagenDocumentoVenta = 105,
};

// Item photographs.
inline constexpr int kOrigenImagenItem = 1;
