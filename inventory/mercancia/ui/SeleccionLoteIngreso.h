#pragma once
#include <QString>
#include <QtGlobal>

class QWidget;
class clsDB;

// F3 of the goods entry window: the closed scanner batches of the
// inventory that wait for their entry, in the search window "Seleccionar
// lote de ingreso de productos". The chosen batch number; 0 when none was
// chosen, -1 when the query could not be run (the window then leaves).
class SeleccionLoteIngreso {
 public:
  static qint32 Seleccionar(QWidget* dueno, clsDB& db, const QString& inventario);
};
