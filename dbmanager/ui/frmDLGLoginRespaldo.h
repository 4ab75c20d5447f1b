#pragma once
#include "ZelDBCnxManagerExport.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// Asks for the user name and password a backup archive was protected with.
// Closing it from its close box counts as cancelling.
class ZEL_DBCNXMANAGER_EXPORT frmDLGLoginRespaldo : public QDialog {
  Q_OBJECT
 public:
  explicit frmDLGLoginRespaldo(QWidget* parent = nullptr);

  bool Cancelado() const { return cancelado_; }
  QLineEdit* txtUserName() const { return txtUserName_; }
  QLineEdit* txtPassword() const { return txtPassword_; }
  QPushButton* bAceptar() const { return bAceptar_; }
  QPushButton* bCancelar() const { return bCancelar_; }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void reject() override;

 private:
  QLineEdit* txtUserName_;
  QLineEdit* txtPassword_;
  QPushButton* bAceptar_;
  QPushButton* bCancelar_;
  bool cancelado_ = true;
};
