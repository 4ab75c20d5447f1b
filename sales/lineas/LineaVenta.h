#pragma once
#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include <vector>

#include "lineas/ComponenteCompuesto.h"
#include "lineas/DatosInfoBulto.h"
#include "lineas/InfoCuotaServicio.h"
#include "lineas/ListaCodigosLinea.h"
#include "medidas/DatosModoCantidad.h"
#include "numeros/Monto.h"
#include "patrones/DatosPatron.h"

// One line of a sale in memory. Each stored field has the name of its
// column in MovimientoInventario_A (or of the companion table that holds
// it), so the save and the load read as a list of columns.
struct LineaVenta {
  // Key of the stored row the line came from; 0 for a line added since.
  // The save never writes it back.
  qint32 idMovimientoInventario = 0;
  QString idItem;
  // The item's description, or one typed for this line (DescripcionPersonal).
  QString Descripcion;
  QString DescripcionPatron;
  bool TieneDescripcionPersonal = false;
  QString idLista;
  // In the unit idUnidad; negative on a return.
  Monto Cant;
  // On a line of a return turned from a sale: the units the sale sold,
  // the most it may give back (0 on any other line).
  Monto CantidadVendida;
  DatosModoCantidad ModoCant;
  bool Exento = false;
  QString idDeposito;
  Monto AlicuotaImpuesto;
  Monto PrecioUnitario;
  Monto PrecioTotalNeto;
  Monto Impuesto;
  Monto DescuentoUnitario;
  Monto DescuentoTotalNeto;
  bool PrecioModificadoManual = false;
  qint32 Garantia = 0;
  bool EsImportado = false;
  Monto Ext_PrecioUnitario;
  Monto Ext_PrecioTotalNeto;
  Monto Ext_FactorCambio;
  // Empty when the line has no foreign currency (stored as null).
  QString Ext_Moneda;
  bool Ext_PrecioModificadoManual = false;
  DatosPatron Patron;
  bool DescripcionModificable = false;
  Monto CostoUnitario;
  Monto CostoTotalNeto;
  Monto CostoCAPUnitario;
  Monto CostoCAPNeto;
  Monto PorcentajeCAP;
  Monto CostoUnitarioProm;
  Monto CostoTotalNetoProm;
  bool RequiereSeriales = false;
  bool RequiereSerialesCompuesto = false;
  QString idUnidad;
  qint32 NumeroComponentes = 0;
  // Prompt-payment discount per unit.
  Monto DescuentoPrP;
  // Tax class of the line (0 general, 1 reduced, 2 additional).
  qint32 ClaseI = 0;
  QString CategoriaRenglon;
  QString idDepartamento;
  bool SoloLectura = false;
  bool RenglonProtegido = false;
  // The quantity came from the quantity mode (scale, one piece, dimensions).
  bool CantidadAutomatica = false;
  QString AbreviaturaUnidad;
  QString idComanda;
  bool RequiereServidores = false;
  // Index of the line's entry among the sale's service lines; 0 when none.
  qint32 IndiceServicio = 0;
  // The item is a service: its line is never merged with another.
  bool EsServicio = false;
  bool ContieneInfoPresentacion = false;
  QString InfoPresentacionUnidad;
  Monto InfoPresentacionPzas;
  DatosInfoBulto InfoBulto;
  ListaCodigosLinea Comandera;
  ListaCodigosLinea Variante;
  bool Quitado = false;
  QString QuitadoPor;
  QDateTime QuitadoFecha;
  QString QuitadoDesde;
  QString idComandaAnulacion;
  bool TienePorcentajeTip = false;
  Monto PorcentajeTip;
  QString ItemCapaCodigo;
  // 1 when the line carries its own lot code.
  qint32 TieneCapa = 0;
  bool TieneSaldoExistencia = false;
  Monto SaldoExistencia;
  // The tip line (a stored PorcentajeTip that is not NULL).
  bool EsTip = false;
  // The quantity came from the sale scale.
  bool UtilizaBalanzaVenta = false;
  // Components of a composite line (fixed ones and chosen options).
  std::vector<ComponenteCompuesto> Componentes;
  // The service order and instalment the line invoices.
  InfoCuotaServicio InfoCuota;

  // Layaways: key of the customer's layaway row the line was loaded from;
  // 0 for any other line. Never stored with the sale.
  qint32 idApartado = 0;

  // The discount as a percentage of the unit price; 0 for a line without
  // price. Computed, never stored.
  Monto PorcentajeDescuento() const;

  // Amount, discount and foreign amount of the whole line from its unit
  // figures and quantity (each product rounded half to even to 4 decimals).
  void CalcularTotales();

  // A mode other than typed whole or typed decimal quantity.
  static bool EsModoAutomatico(qint32 modo) { return modo != 0 && modo != 3; }
};
