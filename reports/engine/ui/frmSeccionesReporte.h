#pragma once
#include <QDialog>

#include "engine/SeccionesResumenDiario.h"

class QCheckBox;
class QPushButton;

// Which sections of the daily sales summary to print: nine boxes, all
// checked when it opens. Closing it by its close box only hides it, so the
// caller still reads the boxes as the user left them.
class frmSeccionesReporte : public QDialog {
  Q_OBJECT
 public:
  explicit frmSeccionesReporte(QWidget* padre = nullptr);

  QCheckBox* chkSec(int indice) const;
  QPushButton* Command1() const { return command1_; }
  SeccionesResumenDiario::Estados Estados() const;
  // A request to close it: modo 0 is the user's close box (it hides,
  // keeping the boxes), any other the program's own (refused with a
  // warning while shown). True when the window may be unloaded.
  bool SolicitarCierre(qint32 modoCierre);

 protected:
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* objeto, QEvent* e) override;

 private:
  QCheckBox* chk_[SeccionesResumenDiario::kSecciones] = {};
  QPushButton* command1_ = nullptr;
};
