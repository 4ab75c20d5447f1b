#pragma once
#include <QString>
#include <QtGlobal>

#include "lineas/ClaseImpuestoLinea.h"
#include "lineas/ListaCodigosLinea.h"
#include "medidas/DatosModoCantidad.h"
#include "numeros/Monto.h"
#include "patrones/DatosPatron.h"

// Everything a selling window knows of a line it adds or edits. The fields
// marked "out" come back as the line was computed, so the window shows what
// the collection keeps.
struct DatosAgregarLinea {
  QString idItem;
  QString Descripcion;
  // The description was typed for this line.
  bool EsDescripcionAlternativa = false;
  QString idLista;
  // Negative on a return.
  Monto Cant;
  QString idDeposito;
  // A fraction (0.16); out: 0, the tax row gives the line its rate.
  Monto AlicuotaImpuesto;
  Monto PrecioUnitario;
  // Out.
  Monto PrecioTotalNeto;
  // Not read; out: 0.
  Monto Impuesto;
  // Discount per unit; out: the discount kept (never above the unit price).
  Monto Descuento;
  // Out.
  Monto DescuentoTotalNeto;
  bool PrecioModificadoManual = false;
  qint32 Garantia = 0;
  bool Exento = false;
  bool Ext_EsImportado = false;
  Monto Ext_PrecioUnitario;
  // Out.
  Monto Ext_PrecioTotalNeto;
  QString Ext_Moneda;
  Monto Ext_FactorCambio;
  bool Ext_PrecioModificadoManual = false;
  // Size pattern; empty for none (its cells are then ignored).
  QString idPatron;
  DatosPatron Patron;
  // Out: the pattern's text.
  QString DescripcionPatron;
  // In and out.
  bool DescripcionModificable = false;
  bool RequiereSerial = false;
  bool RequiereSerialCompuesto = false;
  QString Unidad;
  QString idDepartamento;
  // Prompt-payment discount per unit.
  Monto DescuentoPrP;
  // The quantity came from the quantity mode (scale, one piece, dimensions).
  bool UtilizaBalanzaVenta = false;
  ListaCodigosLinea Variante;
  ListaCodigosLinea Comandera;
  DatosModoCantidad ModoCant;
  // Lot code; empty leaves it to be chosen later.
  QString Capa;
  // In: the quantity may join an equal line; out: it was joined.
  bool Condensar = false;
  // Serial number read for the line; empty for none.
  QString SerialObtenido;
  // Tax class of the line; kDelItem takes the item's class.
  qint32 ForzarClaseI = ClaseImpuestoLinea::kDelItem;
};
