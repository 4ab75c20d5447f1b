#pragma once
#include <QDialog>
#include <QtGlobal>

class QLineEdit;

// The global discount of a sale: a whole percentage.
class frmDescuentoGlobal : public QDialog {
  Q_OBJECT
 public:
  explicit frmDescuentoGlobal(qint32 valor, QWidget* padre = nullptr);

  QLineEdit* txtDescuento() const { return txtDescuento_; }
  // The percentage typed, once accepted.
  qint32 Valor() const;

 private:
  QLineEdit* txtDescuento_;
};
