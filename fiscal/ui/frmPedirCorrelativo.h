#pragma once
#include <QDialog>

#include "correlativos/IPedirCorrelativo.h"

class QLabel;
class QLineEdit;
class QSpinBox;

// "Introducir Correlativo": the document number and the control number,
// each with its prefix. A row that is not asked for shows its value
// disabled.
class frmPedirCorrelativo : public QDialog {
  Q_OBJECT

 public:
  explicit frmPedirCorrelativo(const DatosPedirCorrelativo& datos, QWidget* parent = nullptr);

  // Row 0 the document number, row 1 the control number.
  QSpinBox* txtMonto(int fila) const { return fila == 0 ? numero_ : control_; }
  QLineEdit* txtSerie(int fila) const { return fila == 0 ? prefijo_ : prefijoControl_; }
  bool SeCancelo() const { return result() != QDialog::Accepted; }
  // The values as typed, prefixes trimmed.
  DatosPedirCorrelativo Datos() const;

 private:
  DatosPedirCorrelativo datos_;
  QSpinBox* numero_ = nullptr;
  QLineEdit* prefijo_ = nullptr;
  QSpinBox* control_ = nullptr;
  QLineEdit* prefijoControl_ = nullptr;
};
