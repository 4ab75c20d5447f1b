#pragma once
#include <QList>
#include <QString>
#include <QStringList>

#include "seguridad/LecturaFicha.h"

class clsDB;

// The transaction categories (whole documents) and the line categories
// (single sale lines): a code, a description and the flags that say where a
// category is offered. Both tables are kept the same way; the line
// categories have no purchases flag.
class AlmacenCategorias {
 public:
  enum class Tabla { Transacciones, Renglones };

  struct Datos {
    QString idCategoria;
    QString Descripcion;
    // In the order of Banderas(); a new category is only active.
    QList<bool> Banderas;
  };

  AlmacenCategorias(clsDB& db, Tabla tabla) : db_(db), tabla_(tabla) {}

  static QString NombreTabla(Tabla tabla);
  // Activo, AplicaVentasPorOficina, AplicaPuntoDeVenta,
  // AplicaIngresoMercancia, AplicaEgresoMercancia (and AplicaACompras).
  static QStringList Banderas(Tabla tabla);
  QString NombreTabla() const { return NombreTabla(tabla_); }

  // A flag is ticked only when it holds 1; any other value reads unticked.
  LecturaFicha Leer(const QString& codigo, bool agregar, Datos& d);
  // False when nothing was stored (empty description, wrong number of
  // flags, or the statement failed and its error was shown).
  bool Guardar(const Datos& d, bool nuevo);
  // Never "DEF"; a category still used is refused by the database.
  bool Eliminar(const QString& codigo);

 private:
  clsDB& db_;
  Tabla tabla_;
};
