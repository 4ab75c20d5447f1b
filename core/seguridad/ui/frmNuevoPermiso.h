#pragma once
#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

// Asks for the password of user DEF to grant a refused permission for good
// to the user's group. The security module checks the password and writes
// the grant; the window only presents the request. One attempt per window:
// a wrong password means triggering the action again.
class frmNuevoPermiso : public QDialog {
  Q_OBJECT
 public:
  explicit frmNuevoPermiso(QWidget* parent = nullptr);
  ~frmNuevoPermiso() override;

  // The request text (the group and the permission's path).
  void EstablecerTexto(const QString& texto);
  // The password typed; empty until accepted.
  QString Clave() const;

  QLabel* lbTitulo() const { return lbTitulo_; }
  QLineEdit* txtContrasena() const { return txtContrasena_; }
  QPushButton* bAceptar() const { return bAceptar_; }
  QPushButton* bCancelar() const { return bCancelar_; }

 private:
  QLabel* lbTitulo_;
  QLineEdit* txtContrasena_;
  QPushButton* bAceptar_;
  QPushButton* bCancelar_;
};
