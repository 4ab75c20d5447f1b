#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>

#include "items/DatosItem.h"
#include "seguridad/LecturaFicha.h"

class clsDB;
class clsSQLSyntaxEngine;

// What the item card reads and writes of the item master: the row of Items,
// the code list, the look-ups of the item rules, and the delete and hide of
// an item. A save and its companion steps are one transaction, so the card
// says "saved" only when every step was kept; so is a delete.
class AlmacenItems {
 public:
  static const QString kTabla;  // "Items"
  static const QString kClave;  // "idItem"
  static const QString kItemPredeterminado;  // "DEF"

  // One step that belongs to a save (the presentation, the picture...). It
  // runs inside the save's transaction; false undoes the whole save.
  using Paso = std::function<bool()>;

  explicit AlmacenItems(clsDB& db) : db_(db) {}

  static bool EsPredeterminado(const QString& codigo);

  // A new item reads only the columns (the sizes of its text boxes).
  LecturaFicha Leer(const QString& codigo, bool agregar, DatosItem& d, LongitudesItem* longitudes = nullptr);
  // The codes of the items that are not hidden, in code order.
  bool LlenarCodigos(QStringList& codigos);
  static QString SQLCodigos(const clsSQLSyntaxEngine& s);

  // The statement that writes the card: an insert for a new item, else an
  // update that never changes the key, the composite flags, or writes the
  // composite type. Its values are bound: a "?" in the text for each one
  // put into valores, in order.
  static QString SentenciaGuardar(const DatosItem& d, bool nuevo, const clsSQLSyntaxEngine& s,
                                  QVariantList* valores = nullptr);

  // Writes the item, records the change for the exchange, runs the steps in
  // order, marks the decomposition requests of its units and stores its
  // pattern range; all or nothing. The database error (15002 or 15003 for
  // the item's own statement) is shown once the transaction has ended.
  bool Guardar(const DatosItem& d, bool nuevo, const QList<Paso>& pasos = {});

  // Removes the item's stock rows of the inventory, the item (its
  // presentations go with it) and, through the step, its pictures; all or
  // nothing. False when anything refused, the commit included.
  bool Eliminar(const QString& codigo, const QString& inventario, const Paso& eliminarImagenes = {});
  // Marks the item hidden with who hid it, from where and when (the server's
  // clock). False when no row was marked.
  bool Ocultar(const QString& codigo, const QString& usuario, const QString& estacion);

  // --- Look-ups of the item rules and the presentations.
  // Rows of ItemsUnidades of the item; -1 when they cannot be counted.
  qint32 CantidadUnidadesItem(const QString& codigo);
  // The stored item needs no serials and holds stock somewhere.
  bool TieneExistenciaSinSeriales(const QString& codigo);
  // The stored item needs serials.
  bool RequiereSerialesGuardado(const QString& codigo);
  // A stored plain article without serials and without size pattern.
  bool ItemAdmiteModoFraccionario(const QString& codigo);

  bool GuardarRangoPatron(const QString& codigo, qint32 desde, qint32 hasta);
  // The principal unit of a simple inventoried article without serials and
  // size pattern that has other units asks to be refilled by breaking them
  // down; the other units keep their own choice.
  bool ActualizarSolicitarDescomponer(const QString& codigo);

 private:
  clsDB& db_;
};
