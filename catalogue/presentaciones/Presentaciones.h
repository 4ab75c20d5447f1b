#pragma once
#include <QList>
#include <QString>
#include <QStringList>

#include "presentaciones/DatosPresentacion.h"
#include "presentaciones/FilaPresentacion.h"

class clsDB;

// The presentations of an item: the list of one inventory, the checks of a
// presentation before it is stored, and its add, edit and delete, each in
// one transaction that checks again what it relies on, so that stock a
// posting records meanwhile is seen. Multiplier and break-down settings are
// the same in every inventory; the availability flags belong to one. A
// member that answers a Falla shows nothing: a database error waits in the
// database object and is shown once the transaction has been undone.
class Presentaciones {
 public:
  static const QString kUnidadPredeterminada;  // "DEF"

  enum class Falla {
    Ninguna,
    BaseDeDatos,               // a statement failed; the database object tells why
    NoCalifica,                // the item may have no presentations but its principal one
    MultiplicadorMenorQueUno,
    DescomponerEnSiMisma,
    DescomponerNoEncontrada,   // the break-down unit is not one of the item's
    DescomponerMayor,          // it is not smaller than the presentation
    DescomponerCiclo,          // it breaks down, through others, back into the presentation
    ExistenciaImpideCambio,    // a new multiplier while some inventory holds stock of it
    NoEncontrada,              // no such presentation of the item
    EsPrincipal,               // the principal presentation is neither edited nor deleted here
    ConExistencia,             // some inventory holds stock of it
    OtraLaDescompone,          // another presentation breaks down into it
  };

  explicit Presentaciones(clsDB& db) : db_(db) {}

  // The item's presentations in the inventory, the principal one first;
  // the missing per-inventory rows are made first. False when they cannot
  // be read (the list is then empty).
  bool Cargar(const QString& idItem, const QString& inventario, QList<FilaPresentacion>& filas);

  // Only a plain stocked article without serials or size pattern takes
  // presentations other than its principal one. False also when it cannot
  // be asked.
  bool ItemAdmitePresentaciones(const QString& idItem);
  // The units of measure not yet attached to the item, and the item's own.
  QStringList UnidadesParaAgregar(const QString& idItem);
  QStringList UnidadesItem(const QString& idItem);

  // A presentation other than the principal one, with its flags in the
  // inventory; false when there is none such there.
  bool LeerPresentacion(const QString& idItem, const QString& idUnidad, const QString& inventario,
                        DatosPresentacion& d);

  // The checks of a presentation about to be stored; editada is the unit
  // being edited, empty when adding. A multiplier below 1 stops the rest;
  // otherwise the fault of its break-down unit and the stock that keeps an
  // edited multiplier from changing are both told. Empty when it may be
  // stored. Any change of the multiplier counts, whatever its size, and the
  // stock of every inventory.
  QList<Falla> Revisar(const QString& idItem, const DatosPresentacion& d, const QString& editada);

  // Stores a new presentation with its row in the inventory.
  Falla Agregar(const QString& idItem, const QString& inventario, const DatosPresentacion& d);
  // Stores the presentation idUnidad as d describes it (d.idUnidad is not
  // read), its flags in the inventory.
  Falla Editar(const QString& idItem, const QString& inventario, const QString& idUnidad,
               const DatosPresentacion& d);
  // Deletes a presentation no inventory holds stock of and none breaks
  // down into, with its rows in every inventory, its stock rows (all of
  // zero) and its prices.
  Falla Eliminar(const QString& idItem, const QString& idUnidad);

  // The measure that names the principal presentation: that of the unit
  // given, none for "DEF". NoEncontrada, with nothing written, when the
  // unit does not exist.
  Falla EstablecerNombrePrincipal(const QString& idItem, const QString& idUnidad);

  // What the user is told of a fault of presentation unidad of item.
  static QString Mensaje(Falla f, const QString& item, const QString& unidad);

 private:
  Falla revisarDentro(const QString& idItem, const DatosPresentacion& d, const QString& editada);
  Falla escribirInventario(const QString& idItem, const QString& inventario, const QString& idUnidad,
                           const DatosPresentacion& d, bool insertar);
  Falla terminar(Falla f);

  clsDB& db_;
};
