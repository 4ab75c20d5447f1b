#pragma once
#include <QString>
#include <QStringList>

class clsDB;
class clsSQLSyntaxEngine;

// The lists the items and warehouses filter offers, read from the database:
// warehouses (and their groups) and suppliers of the report inventory,
// brands, departments and classes; and the statements of its code range,
// which is never read whole (a count, then pages as they are shown).
class ListasFiltroItems {
 public:
  QStringList depositos;  // warehouse codes, then "GR: " and each group code when asked
  QStringList marcas;
  QStringList departamentos;
  QStringList clases;
  QStringList proveedores;

  static QString ConsultaDepositos(const clsSQLSyntaxEngine& s, const QString& inventario);
  static QString ConsultaGrupos(const clsSQLSyntaxEngine& s, const QString& inventario);
  static QString ConsultaProveedores(const clsSQLSyntaxEngine& s, const QString& inventario);

  // The codes of the range: the visible items, of the class when one is
  // chosen (it wins over the department), else of the department, and of
  // the brand; empty texts choose nothing. Key order is the list's own.
  static QString ConsultaRango(const clsSQLSyntaxEngine& s, const QString& clase, const QString& departamento,
                               const QString& marca);
  // At most cuantos codes of that range beginning with the prefix, in code
  // order (what the range boxes complete from).
  static QString ConsultaPrefijo(const clsSQLSyntaxEngine& s, const QString& rango, const QString& prefijo,
                                 int cuantos);

  // Reads every list (the database object shows a failing query). False at
  // the first list that cannot be read; the later ones stay empty.
  bool Leer(clsDB& db, const QString& inventario, bool incluirGruposDepositos);
  // Counts the codes of the range without reading them; false when the
  // count cannot run.
  static bool ContarRango(clsDB& db, const QString& rango, int& cuantos);
};
