#pragma once
#include <QString>
#include <QtGlobal>
#include <functional>
#include <optional>
#include <vector>

#include "FiltroBusqueda.h"
#include "numeros/Monto.h"
#include "renglones/typeInsumoServicio.h"
#include "stock/ConsultasInventario.h"

class QObject;
class clsDB;
class clsSQLSyntaxEngine;

// The working copy of a service line's supplies while they are edited, and
// the item questions the supplies window asks: which unit a supply is
// counted in, its description, cost and whether it is kept in stock, and
// whether an item may be a supply at all. It never writes to the database.
//
// Entries are 1-based and told apart by item, unit and warehouse, compared
// exactly. Saving an entry that is already there replaces its quantity,
// cost and final mark (it never adds to it); an entry that already left
// the stock may neither change nor go.
class InsumosServicioEdicion {
 public:
  // Every supply entered here is taken from the default warehouse.
  static QString DepositoInsumos() { return QStringLiteral("DEF"); }

  // What a change of the copy came to: the entry's position, or 0 with the
  // reason (empty: nothing to say, as for an entry that is not there).
  struct Resultado {
    qint32 indice = 0;
    QString mensaje;
    bool ok() const { return indice > 0; }
  };

  // A quantity as typed: decimals kept; empty or zero becomes 1 (pitar
  // says the user should hear it); a negative or unreadable one is refused.
  struct Cantidad {
    std::optional<Monto> valor;
    bool pitar = false;
    QString mensaje;
  };

  // The item a typed code gave, as the supplies window shows it.
  struct DatosItem {
    bool encontrado = false;
    QString idItem;
    QString Descripcion;
    bool Inventariar = false;
    Monto CostoActual;
  };

  // The check before an entry is stored: the unit it is counted in (the
  // one given, else chosen here) and the item's description.
  struct Verificacion {
    bool ok = false;
    QString mensaje;
    QString idUnidad;
    QString Descripcion;
  };

  // inventario: the one whose unit costs count; empty for the session's.
  explicit InsumosServicioEdicion(clsDB& db, QString inventario = {});

  // The inventory the unit costs are read in.
  QString Inventario() const;

  // ---- the working copy
  void Establecer(std::vector<typeInsumoServicio> insumos);
  const std::vector<typeInsumoServicio>& Insumos() const { return insumos_; }
  qint32 NumeroInsumos() const { return static_cast<qint32>(insumos_.size()); }
  bool TieneInsumos() const { return !insumos_.empty(); }
  // Entry i (1-based); nullptr outside the copy.
  const typeInsumoServicio* Insumo(qint32 i) const;
  // Quantity times unit cost of the entries kept in stock, and of the others.
  Monto TotalInsumos() const;
  Monto TotalLab() const;
  // The sum of the quantities, and the cost of every entry.
  Monto Piezas() const;
  Monto CostoTotal() const;

  // First entry of that item, unit and warehouse; 0 when there is none.
  qint32 BuscarInsumo(const QString& idItem, const QString& idUnidad, const QString& idDeposito) const;
  // Adds the entry, or replaces quantity, unit cost and final mark of the
  // one with its item, unit and warehouse. A negative quantity or cost, or
  // a cost that does not fit, is refused and changes nothing.
  Resultado GuardarInsumo(const typeInsumoServicio& insumo);
  // Removes the entry of that item, unit and warehouse; the ones after it
  // move one place down.
  Resultado QuitarInsumo(const QString& idItem, const QString& idUnidad, const QString& idDeposito);

  // ---- typed values
  static Cantidad LeerCantidad(const QString& texto);
  // A cost as typed (grouping allowed); refused when negative or unreadable.
  static std::optional<Monto> LeerCosto(const QString& texto, QString& mensaje);

  // ---- item questions
  // The units offered for a supply: those available for exits, the
  // principal first; the sale availability plays no part. elegir picks
  // between several (empty: the shared pick list). idUnidad restricts the
  // choice to that one unit (a barcode's). Empty when there is none.
  QString UnidadInsumo(const QString& idItem, const QString& idUnidad = {},
                       const ConsultasInventario::ElegirPresentacion& elegir = {});
  // Description, stock mark and current cost of the item in that unit;
  // not found when the item or the unit's row in the inventory is missing.
  DatosItem LeerItem(const QString& idItem, const QString& idUnidad);
  // Whether the item may be stored as a supply: not composite, not a
  // service, not serialised, with a unit for exits (chosen when none is
  // given) and a row in the inventory.
  Verificacion VerificarInsumo(const QString& idItem, const QString& idUnidad,
                               const ConsultasInventario::ElegirPresentacion& elegir = {});

  // What the code box offers, and the condition of its search window.
  static QString CondicionCodigos(const clsSQLSyntaxEngine& s);
  static FiltrosBusqueda FiltrosBusquedaInsumos();

  // ---- texts the window shows
  static QString TextoNoEncontrado(const QString& idItem);
  static QString TextoNoPermitido();
  static QString TextoSinPresentacion(const QString& idItem);
  static QString TextoErrorLectura();
  static QString TextoNoModificable();
  static QString TextoNoQuitable();
  static QString TextoCantidadNegativa();
  static QString TextoCantidadInvalida();
  static QString TextoCostoNegativo();
  static QString TextoCostoInvalido();
  static QString TextoCostoExcesivo();

 private:
  // The item's row in one of its units and the current inventory; false
  // when it could not be read (d.encontrado: a row came back).
  bool leerFila(const QString& idItem, const QString& idUnidad, DatosItem& d);
  // An entry that left the stock stays as it left: loaded with its exit, or
  // given one while the lines were loaded.
  static bool Bloqueado(const typeInsumoServicio& s) { return s.TieneSalida || s.idSalida != 0; }

  clsDB& db_;
  QString inventario_;
  std::vector<typeInsumoServicio> insumos_;
};
