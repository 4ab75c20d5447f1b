#pragma once
#include "cuentas/CambiosMovimientoCuenta.h"

class QWidget;

// The taxes' withholding editor ("Editar retención de IVA") opened on an
// account movement: shown only when the movement's document has tax rows.
class EditorRetencionesCuentaAplicacion : public IEditorRetencionesCuenta {
 public:
  explicit EditorRetencionesCuentaAplicacion(QWidget* dueno = nullptr) : dueno_(dueno) {}
  bool Editar(clsDB& db, qint32 idMovimientoCuenta, QString& motivo) override;
  // Installs it as the program's.
  static void Instalar();

 private:
  QWidget* dueno_;
};
