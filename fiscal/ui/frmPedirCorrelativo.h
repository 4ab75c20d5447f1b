#pragma once
#include <QDialog>

#include "correlativos/IPedirCorrelativo.h"

class QLabel;
class QLineEdit;
class QPushButton;

// "Introducir Correlativo": the document number and the control number,
// each with its prefix. A row that is not asked for shows its value
// disabled. A number is a whole number from 0 to the largest 32-bit one;
// an empty box counts as 0, anything else keeps the focus with a message.
class frmPedirCorrelativo : public QDialog {
  Q_OBJECT

 public:
  explicit frmPedirCorrelativo(const DatosPedirCorrelativo& datos, QWidget* parent = nullptr);

  // Row 0 the document number, row 1 the control number.
  QLineEdit* txtMonto(int fila) const { return fila == 0 ? numero_ : control_; }
  QLineEdit* txtSerie(int fila) const { return fila == 0 ? prefijo_ : prefijoControl_; }
  QPushButton* bAceptar() const { return aceptar_; }
  QPushButton* bCancelar() const { return cancelar_; }
  bool SeCancelo() const { return result() != QDialog::Accepted; }
  // The number of a box; 0 for one that holds no valid number (left so
  // only by a cancel, whose values the opener discards).
  qint32 Monto(int fila) const;
  // The values as accepted, prefixes trimmed and in capitals.
  DatosPedirCorrelativo Datos() const;

  // Empty becomes "0"; true when the box holds a valid number, otherwise
  // it keeps the focus and says why.
  bool ValidarMonto(int fila);

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void Aceptar();
  void EnterEnMonto(int fila);

  DatosPedirCorrelativo datos_;
  QLineEdit* numero_ = nullptr;
  QLineEdit* prefijo_ = nullptr;
  QLineEdit* control_ = nullptr;
  QLineEdit* prefijoControl_ = nullptr;
  QPushButton* aceptar_ = nullptr;
  QPushButton* cancelar_ = nullptr;
};
