#pragma once
#include <QDialog>

#include "engine/typeConfiguracionReporte.h"

class PictureBox;
class QPushButton;
class QRadioButton;

// Asks whether a report goes to the screen in graphic mode or straight to a
// ticket or dot-matrix printer in text mode. The caller creates it, may
// replace the two option texts, shows it modally and reads Aceptado and
// ModoSeleccionado.
class frmQryModoImpresion : public QDialog {
  Q_OBJECT
 public:
  explicit frmQryModoImpresion(QWidget* padre = nullptr);

  // Always true: there is nothing to prepare.
  bool Local_PrepararForm();
  bool Aceptado() const { return aceptado_; }
  // eUsarVersionWindows for the first option, eUsarVersionDOS for the second.
  qint32 ModoSeleccionado() const { return modo_; }
  void FijarTextosOpciones(const QString& opcion0, const QString& opcion1);

  QRadioButton* Opt(int indice) const;
  QPushButton* bAceptar() const { return bAceptar_; }
  QPushButton* bCancelar() const { return bCancelar_; }

 private:
  PictureBox* picture1_ = nullptr;
  QRadioButton* opt_[2] = {nullptr, nullptr};
  QPushButton* bAceptar_ = nullptr;
  QPushButton* bCancelar_ = nullptr;
  bool aceptado_ = false;
  qint32 modo_ = eUsarVersionWindows;
};
