/*
 * Declares the insurers' panel, which plugs into the generic card through the overrides of
 * PanelFichaTipo2 and adds its own customer and plan operations. The card calls the overrides; the
 * buttons, or other code, call the public operations, and accessors expose the widgets.
 */
#pragma once
#include <QString>

#include "tablas/ui/PanelFichaTipo2.h"

class FiltroCampos;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The insurers that the clinic bills for covered services (card 91, table
// Aseguradoras): the customer that holds each insurer's fiscal data and
// its coverage plans, which are written at once, apart from the card's save.
class PanelAseguradoras : public PanelFichaTipo2 {
 public:
  static constexpr qint32 kFicha = 91;
  static constexpr const char* kIndiquePlan = "Indique un nuevo código de plan de cobertura";
  static constexpr const char* kPlanRepetido = "Este código de Plan de Cobertura ya aparece en la lista";
  static constexpr const char* kPlanAgregado = "Nuevo Plan de Cobertura agregado con éxito";
  static constexpr const char* kSeleccionePlan = "Favor seleccione primero un elemento de la lista";

  explicit PanelAseguradoras(QWidget* parent = nullptr);
  // Defined in the source file, although it does nothing beyond the default.
  ~PanelAseguradoras() override;

  ConfiguracionFichaTipo2 Configuracion() const override;
  void Cargar(clsRecordset& rs, bool nuevo) override;
  bool Validar(bool nuevo) override;
  QString TextoGuardar(const QString& codigo, bool nuevo) override;

  // The operations behind the panel's buttons.
  void ElegirCliente();
  // Does nothing while the record is new: a plan is stored under an insurer's code.
  void AgregarPlan();
  void QuitarPlan();

  QString idCliente() const { return idCliente_; }
  // Changes the panel only; the customer is stored with the card's next save.
  void EstablecerCliente(const QString& idCliente);

  // The accessors hand out the live widgets, which belong to the panel and must not be deleted by
  // the caller.
  QLineEdit* txtDescripcion() const { return txtD10_; }
  QLabel* lblNombreClienteAseguradora() const { return lblCliente_; }
  QListWidget* lbAseguradoraPlanCobertura() const { return lbPlanes_; }
  QLineEdit* txtAseguradoraNuevoPlan() const { return txtNuevoPlan_; }
  QPushButton* bAseguradoraAgregarPlan() const { return bAgregar_; }
  QPushButton* bAseguradoraQuitarPlan() const { return bQuitar_; }

 private:
  void cargarPlanes();
  void mostrarPlanes(bool mostrar);
  QString codigoAseguradora() const;

  // A child of the panel, like the widgets below, so Qt destroys it with its parent.
  FiltroCampos* filtro_ = nullptr;
  QLineEdit* txtD10_ = nullptr;
  QLabel* lblCliente_ = nullptr;
  QPushButton* bCliente_ = nullptr;
  QLabel* lblPlanes_ = nullptr;
  QListWidget* lbPlanes_ = nullptr;
  QPushButton* bQuitar_ = nullptr;
  QLabel* lblNuevoPlan_ = nullptr;
  QLineEdit* txtNuevoPlan_ = nullptr;
  QPushButton* bAgregar_ = nullptr;

  // Starts true, so no plan can be added before Cargar has run.
  bool nuevo_ = true;
  // Insurer code read by Cargar; empty for a new record.
  QString codigo_;
  // Code of the billed customer; Validar refuses a save while it is empty.
  QString idCliente_;
};
