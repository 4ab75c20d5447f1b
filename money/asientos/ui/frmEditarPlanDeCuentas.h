#pragma once
#include <QString>

#include "asientos/MascaraPlanCuentas.h"
#include "fichas/ui/FichaEstandar.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// The chart of accounts card (card 65): a plan chosen among the stored ones
// shows its name and its accounts in code order; with the right to edit,
// a click on an account opens it to be renamed, Nuevo prepares a new
// account at the selected one's level or below it (the code checked
// against the plan's mask and the parent's code), Guardar stores it and
// Eliminar removes an account that nothing hangs from and nothing names.
class frmEditarPlanDeCuentas : public FichaEstandar {
  Q_OBJECT

 public:
  static constexpr qint32 kFicha = 65;
  static constexpr qint32 kPermiso = 26090;
  // The layout key of the account list, read by the account picker too.
  static constexpr const char* kTagLista = "lvPlanCuentas";
  // The account lists' name column takes the width the code column leaves.
  static void NombreOcupaElResto(QTreeWidget* lista);

  explicit frmEditarPlanDeCuentas(QWidget* parent = nullptr);

  bool LlenarCodigo() override;
  void cmbCodigo_Validate(bool& Cancel) override;
  bool Local_LlenarForm(ArgumentosLlenarForm& a) override;
  void local_MostrarCampos(bool mostrar) override;
  void local_FocoPrimerCampo() override;
  void ActualizarCantidadRegistros() override;
  void bGuardar_Click() override;

  // The window's own steps.
  bool LlenarListaCuentas(const QString& seleccionar);
  void EstablecerCuentaActual(const QString& guardado);
  void EstablecerPatronCodigo(qint32 nivel);
  QString CuentaSeleccionada(bool avisar);
  void PrepararNuevaCuenta(int tipo);
  bool ValidarCuenta();
  void bNuevo_Click();
  void bElim_Click();
  void lvPlan_ItemClick(QTreeWidgetItem* item);

  bool Edicion() const { return edicion_; }
  void Edicion(bool v);
  bool ModoNuevo() const { return modoNuevo_; }
  void ModoNuevo(bool v);

  // For the checks of the current level and prefix.
  qint32 NivelActual() const { return nivel_; }
  const QString& PrefijoRequerido() const { return prefijo_; }
  const QString& PatronActual() const { return patron_; }

  QLineEdit* txtDescripcion() const { return descripcion_; }
  QTreeWidget* lvPlan() const { return lista_; }
  QGroupBox* frmNuevo() const { return marcoNuevo_; }
  QLineEdit* txtCodigoCuenta() const { return codigoCuenta_; }
  QLineEdit* txtDescripcionCuenta() const { return nombreCuenta_; }
  QLabel* lblMascaraCuenta() const { return mascaraCuenta_; }
  QPushButton* bNuevo() const { return nuevo_; }
  QPushButton* bElim() const { return elim_; }
  QMenu* mnuNuevo() const { return mnuNuevo_; }
  QMenu* mnuLV() const { return mnuLV_; }

 protected:
  bool Local_GuardarRegistro() override;
  bool Local_EliminarRegistro() override { return false; }

 private:
  void mostrarMenuLista(const QPoint& punto);
  // Empties and hides the details frame, neither showing nor typing.
  void LimpiarDetalle();

  QLineEdit* descripcion_ = nullptr;
  QTreeWidget* lista_ = nullptr;
  QGroupBox* marcoNuevo_ = nullptr;
  QLineEdit* codigoCuenta_ = nullptr;
  QLineEdit* nombreCuenta_ = nullptr;
  QLabel* mascaraCuenta_ = nullptr;
  QPushButton* nuevo_ = nullptr;
  QPushButton* elim_ = nullptr;
  QMenu* mnuNuevo_ = nullptr;
  QMenu* mnuLV_ = nullptr;

  QString plan_;
  MascaraPlanCuentas mascara_;
  qint32 nivel_ = 1;
  bool admiteSubcuentas_ = false;
  qint32 nivelPatron_ = 1;
  QString patron_;
  QString prefijo_;
  bool edicion_ = false;
  bool modoNuevo_ = false;
};
