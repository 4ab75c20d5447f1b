#pragma once
#include <QString>

#include "fichas/ui/FichaEstandar.h"

class QLabel;
class QPushButton;
class QTableView;
class QWidget;
class ModeloSedesCliente;

// The branches of one customer, the main one first, from which a branch is
// added, changed in the branch editor or deleted with its address. Its key
// is the customer, whose code must exist; the card itself saves nothing.
// Opened for one customer only it hands back the branch chosen.
class frmClientesSedes : public FichaEstandar {
  Q_OBJECT

 public:
  static constexpr qint32 kFicha = 78;
  static constexpr qint32 kPermiso = 26128;

  explicit frmClientesSedes(QWidget* parent = nullptr);

  bool LlenarCodigo() override;
  bool Local_LlenarForm(ArgumentosLlenarForm& a) override;
  void local_MostrarCampos(bool mostrar) override;
  void local_FocoPrimerCampo() override;
  void cmbCodigo_Validate(bool& Cancel) override;
  void ActualizarCantidadRegistros() override {}
  bool local_InfoAdicional(const QVariant& valor) override;
  std::optional<QString> ClaveSecundariaDevuelta() override;

  // Fills the grid for the customer and selects the branch given; false
  // when the list could not be read (the grid is then empty).
  bool LlenarListaSedes(const QString& idCliente, const QString& seleccionar = {});
  // Runs the branch editor (a new branch for an empty code) and lists the
  // branches again, selecting the one it hands back.
  void AbrirEditorSede(const QString& idSede);

  void bAgregar_Click();
  void bModificar_Click();
  void bQuitar_Click();

  QTableView* rpSedes() const { return grilla_; }
  ModeloSedesCliente* modelo() const { return modelo_; }
  QLabel* lDesc() const { return desc_; }
  QWidget* pbPanelIngresar() const { return panel_; }
  QPushButton* bAgregar() const { return agregarSede_; }
  QPushButton* bModificar() const { return modificar_; }
  QPushButton* bQuitar() const { return quitar_; }
  // The customer whose branches are listed.
  QString ClienteMostrado() const { return cliente_; }

 protected:
  bool Local_GuardarRegistro() override { return true; }
  bool Local_EliminarRegistro() override { return false; }
  void showEvent(QShowEvent* e) override;

 private:
  QString seleccionada(bool avisar) const;

  QTableView* grilla_ = nullptr;
  ModeloSedesCliente* modelo_ = nullptr;
  QLabel* desc_ = nullptr;
  QWidget* panel_ = nullptr;
  QPushButton* agregarSede_ = nullptr;
  QPushButton* modificar_ = nullptr;
  QPushButton* quitar_ = nullptr;
  QString cliente_;
  bool nuevaAlActivar_ = false;
  bool activada_ = false;
};
