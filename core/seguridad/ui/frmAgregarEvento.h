#pragma once
#include <QDialog>

#include "seguridad/EventoManual.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class Seguridad;

// "Registrar Eventos": a user writes a business event of his own into the
// event log, a short code (the codes used before are offered) and a
// description. Accept writes it and closes; Cancel or Esc writes nothing.
class frmAgregarEvento : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kComando = 25040;

  explicit frmAgregarEvento(Seguridad& seguridad, QWidget* parent = nullptr);

  // The code's and the description's leave steps, then: an empty code
  // becomes "DEF"; an empty description is refused (balloon on it).
  bool ValidarEntrada();

  QComboBox* cmbCodigoEvento() const { return cmbCodigoEvento_; }
  QPlainTextEdit* txtDescripcion() const { return txtDescripcion_; }
  QPushButton* bAceptar() const { return bAceptar_; }
  QPushButton* bCancelar() const { return bCancelar_; }

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void bAceptar_Click();
  void salirCodigo();
  void salirDescripcion();

  Seguridad& seguridad_;
  EventoManual evento_;
  QLabel* lblCodigo_;
  QComboBox* cmbCodigoEvento_;
  QLabel* lblDescripcion_;
  QPlainTextEdit* txtDescripcion_;
  QPushButton* bAceptar_;
  QPushButton* bCancelar_;
};
