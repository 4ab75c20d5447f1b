#pragma once
#include "fichas/ui/FichaEstandar.h"

class QLineEdit;
class QPushButton;

// The brands card: a brand's code and its name, in upper case. The default
// brand "DEF" can be changed but not deleted.
class frmMarcas : public FichaEstandar {
  Q_OBJECT

 public:
  static constexpr qint32 kFicha = 8;
  static constexpr qint32 kFichaHistorial = 88;
  static constexpr qint32 kPermiso = 20007;

  explicit frmMarcas(QWidget* parent = nullptr);

  bool LlenarCodigo() override;
  bool Local_LlenarForm(ArgumentosLlenarForm& a) override;
  void local_MostrarCampos(bool mostrar) override;
  void local_FocoPrimerCampo() override;

  QLineEdit* txtDescripcion() const { return descripcion_; }
  QPushButton* bInforme() const { return informe_; }
  void bInforme_Click();

 protected:
  bool Local_GuardarRegistro() override;
  bool Local_EliminarRegistro() override;

 private:
  QLineEdit* descripcion_ = nullptr;
  QPushButton* informe_ = nullptr;
};
