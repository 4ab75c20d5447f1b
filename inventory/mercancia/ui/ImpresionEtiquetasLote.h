#pragma once
#include <QString>

class QObject;
class QWidget;
class clsDB;
class clsRenglonESInventario;

// The print menu's "&Etiquetas" of the goods window: the labels of the
// document's lines, with the review window for a user with right 554 and
// the label engine of the program (which says it is not available while
// label printing is not installed). prefijo goes before each description
// (the document number and a space).
class ImpresionEtiquetasLote {
 public:
  static bool Imprimir(QWidget* dueno, clsDB& db, const QString& inventario, clsRenglonESInventario& lineas,
                       const QString& prefijo, QObject* controlBarcode = nullptr);
  // The same on the program's database, in the lines' inventory (the goods
  // window's print menu hands exactly these).
  static void ImprimirEnAplicacion(QWidget* dueno, clsRenglonESInventario& lineas, const QString& prefijo);
};
