/*
 * Overrides the base card's loading, showing, saving and deleting steps for department classes,
 * and adds one button of its own that acts on the stored record shown.
 */
#pragma once
#include "fichas/ui/FichaEstandar.h"

class QLineEdit;
class QPushButton;

// The department classes card: a class's code and description.
class frmClasesDepartamentos : public FichaEstandar {
  Q_OBJECT

 public:
  static constexpr qint32 kFicha = 66;
  static constexpr qint32 kPermiso = 26100;

  explicit frmClasesDepartamentos(QWidget* parent = nullptr);

  bool LlenarCodigo() override;
  bool Local_LlenarForm(ArgumentosLlenarForm& a) override;
  void local_MostrarCampos(bool mostrar) override;
  void local_FocoPrimerCampo() override;
  void bInforme_Click();

  QLineEdit* txtDescripcion() const { return descripcion_; }

 protected:
  bool Local_GuardarRegistro() override;
  bool Local_EliminarRegistro() override;

 private:
  // Both widgets are made in the constructor and owned by the window through their Qt parents.
  QLineEdit* descripcion_ = nullptr;
  QPushButton* informe_ = nullptr;
};
