#pragma once
#include "ZelVuzazirExport.h"

#include <QDialog>

class QLabel;
class QPushButton;

// "Ejecutar como Administrador": the system keeps no administrator
// password, so this window only explains that the system itself asks for
// one each time a program needs administrator rights. Continuing lets the
// caller go on to that request.
class ZEL_VUZAZIR_EXPORT frmUsuarioAdmin : public QDialog {
  Q_OBJECT

 public:
  explicit frmUsuarioAdmin(QWidget* parent = nullptr);

  // The person cancelled.
  bool Cancelado() const { return cancelado_; }
  // Stored credentials were put into the window: never, there are none.
  bool Cargado() const { return false; }

  // Esc, like bCancelar, cancels.
  void reject() override;

  QLabel* Label3 = nullptr;
  QPushButton* bAceptar = nullptr;
  QPushButton* bCancelar = nullptr;

 private:
  bool cancelado_ = false;
};
