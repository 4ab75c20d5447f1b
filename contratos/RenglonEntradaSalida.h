#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>
#include <optional>

#include "numeros/Monto.h"
#include "numeros/TasaImpuesto.h"
#include "typeCostoImportacion.h"

// One line of a goods entry or exit document on its way to the posting
// engine.
struct RenglonEntradaSalida {
  QString idItem;
  QString Descripcion;
  QString idLista;
  Monto Cantidad;
  QString idDeposito;
  Monto AlicuotaImpuesto;
  Monto PrecioUnitario;
  Monto Total;
  Monto Impuesto;
  Monto Descuento;
  Monto DescuentoTotal;
  bool PrecioModificadoManual = false;
  bool EsEntrada = true;
  bool Exento = false;
  bool EsImportado = false;
  TasaImpuesto FactorCambio;
  TasaImpuesto FactorCambioDEF;
  QString Moneda;
  QString idUnidad;
  QString ItemCapaCodigo;
  qint32 ClaseI = 0;
  bool RequiereSeriales = false;
  // The ledger row the line comes from: the posting engine carries its
  // serials over to the new line.
  qint32 idMovimientoOrigen = 0;
  // The size-pattern cells the line moves (cell 1 first), with the pattern
  // and the text the source line kept; an empty pattern and every cell at
  // 0 for an item without sizes.
  QString idPatron;
  std::array<qint32, 36> Celdas{};
  QString DescripcionPatron;
  // The stock the line's row held when the line was made from it: when
  // set, the posting moves the row only while it still holds exactly that.
  std::optional<Monto> ExistenciaLeida;

  // ---- what the ledger row keeps with the line
  // One tax of the line as the document's tax engine worked it out; the
  // row is stored as given.
  struct ImpuestoRenglon {
    QString idImpuesto;
    Monto Exento;
    Monto BaseImponible;
    Monto Impuesto;
    TasaImpuesto Alicuota;
    TasaImpuesto DesglosarAdicional;
    QString DenominacionDesgloseAdicional;
  };
  // A component of a composite line, per unit of the line. Raw material
  // (EsMP) is not moved with the line.
  struct Componente {
    QString idItem;
    Monto Cant;
    QString idUnidad;
    bool EsMP = false;
  };
  // The line's taxes, one row each (none for an untaxed line).
  QList<ImpuestoRenglon> Impuestos;
  // The serials of a line that requires them, one per whole unit.
  QStringList Seriales;
  // The alternate serials of each serial, beside it; empty when none has
  // any. Stored with an entry's serials.
  QList<QStringList> SerialesAlternos;
  // What a composite line moves in its stead; empty: the item's own
  // composition, read when the line is posted.
  QList<Componente> Componentes;
  // The line's import figures (landed cost, customs amounts); EsImportado
  // says whether it has any.
  typeCostoImportacion CostoImportacion;
  // The line's identity in a web or cloud order and the quantity ordered;
  // stored only when the document comes from one (RestringidoVWEB).
  qint32 vwebidMovimientoInventario = 0;
  qint32 vwebCantidad = 0;
};
