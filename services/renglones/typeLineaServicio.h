#pragma once
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <vector>

#include "medidas/DatosModoCantidad.h"
#include "numeros/Monto.h"
#include "renglones/typeCambioItemsServicio.h"
#include "renglones/typeFinanciamientoServicio.h"
#include "renglones/typeInstalacionServicio.h"
#include "renglones/typeInsumoServicio.h"

// Two quantity modes are the same when their mode and measures are.
inline bool operator==(const DatosModoCantidad& a, const DatosModoCantidad& b) {
  return a.UtilizaBalanzaVenta == b.UtilizaBalanzaVenta && a.ModoCantX1 == b.ModoCantX1 &&
         a.ModoCantY2 == b.ModoCantY2 && a.ModoCantZ3 == b.ModoCantZ3;
}

// One line of a service order, passed whole between the collection, the
// line editor and the sale.
struct typeLineaServicio {
  // Line kinds; only services carry supplies, servers, a plan and an
  // installation.
  enum Tipos : qint32 { kServicios = 0, kElementosOcupar = 1, kSuministrosVenta = 2, kInsumos = 3 };

  qint32 Tipo = kServicios;
  QString idItem;
  // Written as "DEF" when empty.
  QString idLista;
  QString idDeposito;
  // The item's own description, read for display; never written back.
  QString Descripcion;
  bool TieneDescripcionAlterna = false;
  QString DescripcionAlterna;
  Monto Cant;
  DatosModoCantidad ModoCantidad;
  bool Exento = false;
  Monto PrecioUnitario;
  Monto DescuentoUnitario;
  bool PrecioModificadoManual = false;
  // The net amount of an exempt line, as the editor or the sale gives it;
  // never stored.
  Monto MontoExento;
  // Key of the line's row; 0 while it has none.
  qint32 idOrdenServicioDetalle = 0;
  // Amount with tax.
  Monto CAL_Importe;
  Monto CostoUnitario;
  // The servers and the role of each, at the same positions.
  QStringList Servidores;
  QStringList Roles;
  // Stored cut to 25 characters.
  QString Aux01String;
  // Cost of the supplies kept in stock, and of those that are not (labour,
  // outsourced work).
  Monto CostoInsumos;
  Monto CostoLab;
  std::vector<typeInsumoServicio> Insumos;
  typeFinanciamientoServicio Financiamiento;
  qint32 ClaseI = 0;
  bool SoloLectura = false;
  QString idPaciente;
  // The order the line was last written to.
  qint32 idOrden = 0;
  typeInstalacionServicio Instalacion;
  typeCambioItemsServicio CambioItems;

  qint32 NumeroInsumos() const { return static_cast<qint32>(Insumos.size()); }
  bool EsServicio() const { return Tipo == kServicios; }
  // Price less discount, times the quantity.
  Monto Neto() const { return (PrecioUnitario - DescuentoUnitario) * Cant; }
  bool operator==(const typeLineaServicio&) const = default;
};
