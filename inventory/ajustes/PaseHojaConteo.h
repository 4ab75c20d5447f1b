#pragma once
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <optional>
#include <vector>

#include "ajustes/ConteoCargado.h"
#include "ajustes/RenglonHojaConteo.h"

// Turns the rows read from a count sheet into the counts a load adds: per
// row, the package count (column C) in the item's package unit, then the
// main count (column B) in its main unit, under the area, warehouse and lot
// of the load. Nothing is written here; one row that cannot be taken
// refuses the whole sheet, named by its sheet row, so no counted quantity
// is dropped on the way.
class PaseHojaConteo {
 public:
  struct UnidadesItem {
    // The item's code as stored (the sheet may differ in case or blanks).
    QString Item;
    QString Principal;
    // Every unit of the item in the inventory, the main one included.
    QStringList Unidades;
  };
  // The item of a sheet code in the current inventory; no value when there
  // is none with a main unit there.
  using Buscar = std::function<std::optional<UnidadesItem>(const QString& codigo)>;

  struct Resultado {
    bool ok = false;
    QString error;
    int filaError = 0;
    std::vector<ConteoCargado> conteos;
    // The sheet row each count came from, to name a row the load refuses.
    std::vector<int> filas;
  };

  // The package unit: the first by code that is neither "DEF" nor the main
  // unit; no value when the item has none.
  static std::optional<QString> UnidadEmpaque(const QStringList& unidades, const QString& principal);

  static Resultado Convertir(const QVector<RenglonHojaConteo>& renglones, const QString& area,
                             const QString& deposito, const QString& capa, const Buscar& buscar);

  // The message naming a sheet row that cannot be taken.
  static QString MensajeFila(int fila);
};
