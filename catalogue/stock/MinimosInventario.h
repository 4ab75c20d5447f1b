#pragma once
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QStringList>
#include <QVariantList>
#include <QString>

#include <functional>

class clsDB;

// Minimum stock levels of an item's unit rows in one inventory, derived from
// what each unit sold and issued per day over a recent period. Works on the
// connection it is given and opens no transaction: a statement that fails
// midway leaves the units already written with their new figures. The
// database layer reports a failed statement; nothing here shows a message.
class MinimosInventario {
 public:
  // A line of the run's log and whether what it reports went well.
  using Progreso = std::function<void(const QString& linea, bool exito)>;

  // An empty inventory is the current branch's.
  explicit MinimosInventario(clsDB& db, const QString& inventario = {});

  const QString& Inventario() const { return inv_; }

  // Sales and goods exits of the item (its own rows per unit, and as a
  // component of composites in its principal unit) from the start's day on,
  // averaged over the whole days between start and end; the average times
  // each number of days becomes a minimum. Units without movements keep
  // their figures. False for a period of no days or a failed statement.
  bool CalcularExistenciasMinimas(const QString& idItem, const QDate& desde, const QDate& hasta, qint32 diasMinimo1,
                                  qint32 diasMinimo2);

  // Every stocked item of every department that takes part, each over its
  // department's days up to the moment given (the server's now when
  // invalid). Logs "Procesando Item: " and the code of each item. True when
  // every item was computed.
  bool RecalcularMinimos(const Progreso& progreso = {}, QDateTime ahora = {});

 private:
  bool sumar(const QString& sql, const QVariantList& parametros, const QString& unidadFija,
             QHash<QString, qint64>& totales, QStringList& orden);

  clsDB& db_;
  QString inv_;
};
