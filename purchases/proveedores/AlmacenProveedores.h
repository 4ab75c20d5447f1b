#pragma once
#include <QString>
#include <QStringList>

#include "proveedores/DatosProveedor.h"
#include "seguridad/LecturaFicha.h"

class clsDB;

// The suppliers (table Proveedores) as their card reads and writes them.
// A save writes the nineteen columns of the card and its change-tracking
// row in one transaction; a change is written only over the row as it was
// read (its stamp), so a station saving over another one's change writes
// nothing. The built-in supplier "DEF" is never occasional and never
// deleted; a deletion is tracked too. Changing and deleting take the
// suppliers' edit right.
class AlmacenProveedores {
 public:
  static const QString kPredeterminado;         // "DEF"
  static constexpr qint32 kPermisoEdicion = 20020;
  static const QStringList kClasificaciones;    // "S.R.", "N.R.", "N.D."

  enum class Resultado { Hecho, SinPermiso, FaltaNombre, Predeterminado, NoExiste, Conflicto, Fallido };

  AlmacenProveedores(clsDB& db, QString usuario) : db_(db), usuario_(std::move(usuario)) {}

  // Every code, in the order the database gives them; false when the table
  // cannot be read.
  bool Codigos(QStringList& codigos);
  // The supplier of the code; with nuevo only the columns' sizes are read
  // and a new supplier's defaults given.
  LecturaFicha Leer(const QString& codigo, bool nuevo, DatosProveedor& p);
  // The defined size of a text column (0 when unknown), as the last read
  // found it.
  int Longitud(const QString& columna) const;
  // The withholding schemes on file, in order.
  bool Esquemas(QStringList& esquemas);

  // The supplier as it is to be stored.
  static DatosProveedor Normalizado(const DatosProveedor& p);
  static QString NombrePropio(const QString& t);

  bool PuedeEditar();
  Resultado Guardar(const DatosProveedor& p, bool nuevo);
  // Deletes the supplier; with a stamp (not negative), only as it was read.
  Resultado Eliminar(const QString& codigo, qint32 sello = -1);
  QString UltimoError() const { return error_; }

 private:
  clsDB& db_;
  QString usuario_;
  QStringList columnas_;
  QList<int> longitudes_;
  QString error_;
};
