#pragma once
#include <QString>

class QWidget;
class clsDB;

// The question for a new code and name (the new code and name dialog).
class basNuevoCodigo {
 public:
  // Shows the dialog modally over Padre with the caption and the two labels
  // when given, and SQLVerificar as its duplicate check. True with the code
  // and the name when the user accepted; false (both untouched) when
  // cancelled.
  static bool PedirNuevoCodigo(QString& Codigo, QString& Descripcion, const QString& SQLVerificar,
                               const QString& Caption = {}, const QString& EtiquetaNombre = {},
                               const QString& EtiquetaCodigo = {}, QWidget* Padre = nullptr, clsDB* db = nullptr);
};
