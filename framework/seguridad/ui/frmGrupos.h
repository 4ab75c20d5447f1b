#pragma once
#include "fichas/ui/FichaEstandar.h"
#include "seguridad/DatosGrupoFicha.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The groups card: a group's code, description and the one screen of the
// main module its users are limited to; its permissions open in the
// permission editor.
class frmGrupos : public FichaEstandar {
  Q_OBJECT

 public:
  static constexpr qint32 kFicha = 14;
  static constexpr qint32 kFichaPermisos = 24;
  static const QString kTodo;  // "(Todo)"

  explicit frmGrupos(QWidget* parent = nullptr);

  bool LlenarCodigo() override;
  bool Local_LlenarForm(ArgumentosLlenarForm& a) override;
  void local_MostrarCampos(bool mostrar) override;
  void local_FocoPrimerCampo() override;

  QLineEdit* txtDescripcion() const { return descripcion_; }
  QComboBox* cmbPantalla() const { return pantalla_; }
  QPushButton* bPermisos() const { return permisos_; }
  void bPermisos_Click();
  // Shown while the group on the card holds no right yet.
  QLabel* lblSinPermisos() const { return sinPermisos_; }

 protected:
  bool Local_GuardarRegistro() override;
  bool Local_EliminarRegistro() override;
  QString CodigoPredeterminado() const override;

 private:
  void cargarPantalla(const QString& pantalla);
  // "(Todo)" and the main module's screens.
  void llenarPantallas();
  // Reads again whether the stored group on the card holds any right.
  void revisarPermisos();

  QLineEdit* descripcion_ = nullptr;
  QComboBox* pantalla_ = nullptr;
  QPushButton* permisos_ = nullptr;
  QLabel* explicacion_ = nullptr;
  bool pantallasLeidas_ = false;
  QLabel* sinPermisos_ = nullptr;
  // The group the card last loaded: a card opened on one group (from the
  // user card) loads it before its code box shows it.
  QString grupoCargado_;
};
