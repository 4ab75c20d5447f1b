#pragma once
#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;

// The PIN pad of the login dialog: five digits, masked; Accept is offered
// only once all five are typed.
class frmPinAcceso : public QDialog {
  Q_OBJECT
 public:
  explicit frmPinAcceso(QWidget* parent = nullptr);

  // The five digits typed; empty until accepted.
  QString Numero() const;

  QLineEdit* txtPin() const { return txtPin_; }
  QPushButton* bAceptar() const { return bAceptar_; }

 private:
  QLineEdit* txtPin_;
  QPushButton* bAceptar_;
  QPushButton* bCancelar_;
};
