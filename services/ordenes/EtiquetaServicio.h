#pragma once
#include <QString>
#include <QtGlobal>

class QWidget;
class ServiciosEtiquetas;
class clsDB;

// The label of a service order: one service label through the program's
// label printing, the order number as its code and the description of the
// order's first service line as its text, in the native mode only, after
// the print dialog (one copy proposed, no price list).
class EtiquetaServicio {
 public:
  // With the label printing the program installed. True when printed;
  // false when the dialog was cancelled or the printing failed (which
  // then says why).
  static bool Imprimir(clsDB& db, qint32 idOrden, QWidget* dueno);
  static bool Imprimir(ServiciosEtiquetas& etiquetas, qint32 idOrden, const QString& descripcion, QWidget* dueno);
};
