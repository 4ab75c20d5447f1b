#pragma once
#include "RegistroServicios.h"

#include <QList>
#include <QString>

#include "numeros/Monto.h"

class QWidget;

// One counted row of a data collector's count file.
struct FilaConteo {
  QString Item;
  QString Deposito;
  // The counting area; goods documents do not use it.
  QString Area;
  QString Unidad;
  Monto Cuenta;
};

// The count-file reader of inter-database synchronisation: it lets the user
// choose a count file, checks its package and hands over its rows. A file
// is registered as applied only when the caller says its rows were used,
// so a file refused as a whole can be read again once mended. Until that
// part installs its own, reading is refused with "... no está disponible
// en esta instalación.".
class ServiciosLecturaConteo {
 public:
  virtual ~ServiciosLecturaConteo() = default;

  virtual bool Disponible() const { return false; }
  // Shown modally over dueno. True with the rows in file order (referencia
  // names the file for RegistrarAplicado); false when nothing was read, with
  // the reason in error (empty when the user cancelled).
  virtual bool LeerArchivo(QWidget* dueno, QList<FilaConteo>& filas, QString& referencia, QString& error);
  // The rows of that file were applied: it cannot be applied again.
  virtual void RegistrarAplicado(const QString& /*referencia*/) {}

  static QString TextoNoDisponible();
};
