#pragma once
#include <QDialog>
#include <QString>

#include <optional>

#include "seguridad/Seguridad.h"

class QLabel;
class QLineEdit;
class QPushButton;

// Grants a permission the user was refused, on the spot and for good, to the
// user's group, once someone types the password of user DEF. The security
// module opens it from the activation offer and checks the permission again
// afterwards. One attempt per window: right or wrong, the window closes, and
// a wrong password means triggering the action again.
class frmNuevoPermiso : public QDialog {
  Q_OBJECT
 public:
  explicit frmNuevoPermiso(Seguridad& seguridad, QWidget* parent = nullptr);
  ~frmNuevoPermiso() override;

  // Keeps what is asked for and shows the request (the user's group and the
  // permission's path). False when the user is unknown or has no group: the
  // window is then not shown.
  bool PrepararForm(const QString& Usuario, qint32 Permiso, const QString& Modulo);

  // How the attempt ended; nothing while no password was tried.
  std::optional<Seguridad::ResultadoConcesion> Resultado() const { return resultado_; }

  QLabel* lbTitulo() const { return lbTitulo_; }
  QLineEdit* txtContrasena() const { return txtContrasena_; }
  QPushButton* bAceptar() const { return bAceptar_; }
  QPushButton* bCancelar() const { return bCancelar_; }

 private:
  void bAceptar_Click();

  Seguridad& seguridad_;
  QString usuario_;
  qint32 permiso_ = 0;
  QString modulo_;
  std::optional<Seguridad::ResultadoConcesion> resultado_;

  QLabel* lbTitulo_;
  QLineEdit* txtContrasena_;
  QPushButton* bAceptar_;
  QPushButton* bCancelar_;
};
