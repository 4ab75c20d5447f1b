#pragma once
#include "fichas/ui/FichaEstandar.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

// A staff member's own terms for the service roles (card 67): the roles
// whose commission differs for the person, each a fixed amount or a
// percentage with the card-cost percentage charged to the person. Rows are
// added with "Agregar" and removed with "&Eliminar", each at once, always
// for the person loaded, whatever the code box shows meanwhile. Without
// the edit right the list is only shown.
class frmRolesPersonalizados : public FichaEstandar {
  Q_OBJECT

 public:
  static constexpr qint32 kFicha = 67;
  static constexpr qint32 kPermiso = 26102;
  static constexpr qint32 kFichaPersonal = 36;
  static constexpr qint32 kFichaRoles = 64;
  enum Columna { cCodigo, cDescripcion, cMontoFijo, cPorcentaje, cDeducirTDC };

  explicit frmRolesPersonalizados(QWidget* parent = nullptr);

  bool LlenarCodigo() override;
  bool Local_LlenarForm(ArgumentosLlenarForm& a) override;
  void local_MostrarCampos(bool mostrar) override;
  void local_FocoPrimerCampo() override;
  void cmbCodigo_Validate(bool& Cancel) override;

  bool CargarRolesPersona(const QString& idPersonal);
  bool LlenarRolesDisponibles(const QString& idPersonal);
  void bNuevo_Click();
  void bElim_Click();
  void bAbrirRol_Click();

  // The person whose rows are shown; empty while none is.
  const QString& PersonaCargada() const { return cargada_; }

  QLineEdit* txtDescripcion() const { return descripcion_; }
  QGroupBox* pbNuevo() const { return panel_; }
  QComboBox* cmbRol() const { return rol_; }
  QComboBox* cmbParticipacion() const { return participacion_; }
  QLineEdit* txtMonto() const { return monto_; }
  QLineEdit* txtDeducirTDC() const { return deducir_; }
  QPushButton* bNuevo() const { return nuevo_; }
  QPushButton* bElim() const { return elim_; }
  QPushButton* bAbrirRol() const { return abrirRol_; }
  QTreeWidget* lvRoles() const { return lista_; }
  QLabel* lblTotal() const { return total_; }

 protected:
  bool Local_GuardarRegistro() override { return true; }
  bool Local_EliminarRegistro() override { return false; }

 private:
  QLineEdit* descripcion_ = nullptr;
  QGroupBox* panel_ = nullptr;
  QComboBox* rol_ = nullptr;
  QComboBox* participacion_ = nullptr;
  QLineEdit* monto_ = nullptr;
  QLineEdit* deducir_ = nullptr;
  QPushButton* nuevo_ = nullptr;
  QPushButton* elim_ = nullptr;
  QPushButton* abrirRol_ = nullptr;
  QTreeWidget* lista_ = nullptr;
  QLabel* total_ = nullptr;
  QString cargada_;
};
