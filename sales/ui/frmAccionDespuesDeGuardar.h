#pragma once
#include <QDialog>
#include <QtGlobal>

#include <array>

#include "cobros/ProcedimientosCobro.h"

class QCheckBox;
class QDialogButtonBox;
class QRadioButton;

// What to do with the sale on screen: validate it, abandon and clear the
// window, put the sale on hold or close the window; the choice may be made
// the default. Opened on the stored choice (0 to 3).
class frmAccionDespuesDeGuardar : public QDialog {
  Q_OBJECT
 public:
  explicit frmAccionDespuesDeGuardar(qint32 inicial, QWidget* parent = nullptr);

  // The chosen choice (0 to 3).
  qint32 Opcion() const;
  bool Predeterminar() const;
  QRadioButton* Eleccion(int i) const { return opciones_[static_cast<size_t>(i)]; }
  QCheckBox* chkPredeterminar() const { return predeterminar_; }
  QDialogButtonBox* Botones() const { return botones_; }

  // Shows the dialog modally; cancelled when closed without accepting.
  static ProcedimientosCobro::Accion Preguntar(qint32 guardada, QWidget* parent);

 private:
  std::array<QRadioButton*, 4> opciones_{};
  QCheckBox* predeterminar_ = nullptr;
  QDialogButtonBox* botones_ = nullptr;
};
