#pragma once
#include <QList>
#include <QString>
#include <QStringList>

class clsDB;

// What the web catalogue shows of an item: its label/value attribute rows
// (DatosItemsB2B), its summary (Items.ecAvance) and its free web content
// (ItemContenidoVWEB, row 0). The item card shows sixteen rows; rows an
// item holds beyond them are read and written back with the others, never
// dropped.
class CatalogoB2BItem {
 public:
  static constexpr int kFilasEnFicha = 16;

  struct Atributo {
    QString etiqueta;
    QString valor;
    bool operator==(const Atributo&) const = default;
  };
  struct Datos {
    QString descripcion;
    QString avance;
    // In their order on the card: the first row read at position 0, and so
    // on, whatever their stored Orden.
    QList<Atributo> filas;
    QString contenido;
  };

  // Every label used by any item, sorted; false when the query failed.
  static bool Etiquetas(clsDB& db, QStringList& etiquetas);
  // The item's data; encontrado false (and true returned) for an unknown
  // item. False when a query failed (the database has told the user).
  static bool Leer(clsDB& db, const QString& idItem, Datos& datos, bool& encontrado);
  // Rewrites the item's rows (those with both texts, trimmed, each with its
  // position as Orden), its summary (Null when empty) and its content row
  // (none when empty) in one transaction: all or nothing. False when the
  // item is missing or a statement failed.
  static bool Guardar(clsDB& db, const QString& idItem, const Datos& datos);
};
