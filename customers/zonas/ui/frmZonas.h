#pragma once
#include "fichas/ui/FichaEstandar.h"

class QLineEdit;

// The sales zones card: a zone's code and its name, in upper case. The
// default zone "DEF" can be renamed but not deleted, and a zone that
// customers or branches still name stays.
class frmZonas : public FichaEstandar {
  Q_OBJECT

 public:
  static constexpr qint32 kFicha = 37;
  static constexpr qint32 kPermiso = 25026;

  explicit frmZonas(QWidget* parent = nullptr);

  bool LlenarCodigo() override;
  bool Local_LlenarForm(ArgumentosLlenarForm& a) override;
  void local_MostrarCampos(bool mostrar) override;
  void local_FocoPrimerCampo() override;

  QLineEdit* txtDescripcion() const { return descripcion_; }

 protected:
  bool Local_GuardarRegistro() override;
  bool Local_EliminarRegistro() override;

 private:
  QLineEdit* descripcion_ = nullptr;
};
