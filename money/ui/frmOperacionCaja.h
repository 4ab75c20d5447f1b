#pragma once
#include <QList>

#include "fichas/ui/FichaEstandar.h"

class QCheckBox;
class QLineEdit;

// The users' kinds of manual cash movement: a code, a description, whether
// money comes in, and what the cash-in and cash-out cards must ask for.
// The system's own kinds are neither listed, shown, changed nor deleted.
class frmOperacionCaja : public FichaEstandar {
  Q_OBJECT

 public:
  static constexpr qint32 kFicha = 55;
  static constexpr qint32 kPermiso = 26069;

  explicit frmOperacionCaja(QWidget* parent = nullptr);

  bool LlenarCodigo() override;
  // A system kind's code is told as such, never offered as a new kind.
  void cmbCodigo_Validate(bool& Cancel) override;
  bool Local_LlenarForm(ArgumentosLlenarForm& a) override;
  void local_MostrarCampos(bool mostrar) override;
  void local_FocoPrimerCampo() override;

  QLineEdit* txtDescripcion() const { return descripcion_; }
  QCheckBox* chk(int i) const { return chk_.value(i); }

  // What the card says of a code that is one of the system's own kinds.
  static QString TextoOperacionDelSistema(const QString& codigo);

 protected:
  bool Local_GuardarRegistro() override;
  bool Local_EliminarRegistro() override;

 private:
  QLineEdit* descripcion_ = nullptr;
  QList<QCheckBox*> chk_;
};
