#pragma once
#include <QDialog>
#include <QtGlobal>

#include <array>

#include "cobros/ProcedimientosCobro.h"

class QCheckBox;
class QDialogButtonBox;
class QRadioButton;

// What to do with the document on screen: validate it, abandon and clear
// the window, put the sale on hold or close the window; the choice may be
// made the default. Opened on the stored choice (0 to 3); abandoning and
// putting on hold are offered only when the caller allows them. The digits
// 1 to 4 answer at once, anywhere in the dialog; a digit of an answer not
// offered is refused with a beep.
class frmAccionDespuesDeGuardar : public QDialog {
  Q_OBJECT
 public:
  explicit frmAccionDespuesDeGuardar(qint32 inicial, QWidget* parent = nullptr, bool permitirAbandonar = true,
                                     bool permitirEspera = true);

  // The chosen choice (0 to 3).
  qint32 Opcion() const;
  bool Predeterminar() const;
  QRadioButton* Eleccion(int i) const { return opciones_[static_cast<size_t>(i)]; }
  QCheckBox* chkPredeterminar() const { return predeterminar_; }
  QDialogButtonBox* Botones() const { return botones_; }

  // Shows the dialog modally; cancelled when closed without accepting. The
  // default is asked for only with an accepted answer: a cancel changes
  // nothing, the stored default included.
  static ProcedimientosCobro::Accion Preguntar(qint32 guardada, QWidget* parent, bool permitirAbandonar = true,
                                               bool permitirEspera = true);

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;

 private:
  // A digit 1 to 4 typed: true when it was taken (answered or refused).
  bool Digito(QKeyEvent* evento);

  std::array<QRadioButton*, 4> opciones_{};
  QCheckBox* predeterminar_ = nullptr;
  QDialogButtonBox* botones_ = nullptr;
};
