#pragma once
#include <QDialog>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>

#include "ordenes/typeRespuestaCuotaServicio.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class clsDB;
class EntornoRenglonServicio;
class SelectorCuotasServicio;

// The pick of one instalment still to pay of a customer's and patient's
// financed service lines, for the sale to add it. Choosing a line shows
// the pending instalments of its order; "Seleccionar Cuota" takes one
// while the order is as it was read. The caller reads SeAcepto and
// Respuesta after the modal show.
class frmSeleccionarCuota : public QDialog {
  Q_OBJECT
 public:
  frmSeleccionarCuota(clsDB& db, std::shared_ptr<EntornoRenglonServicio> entorno, QWidget* padre = nullptr);
  ~frmSeleccionarCuota() override;

  // Fills the patients and shows the customer's name.
  void CodigoCliente(const QString& codigo);
  // Only with a customer: selects the patient (added when missing) and
  // lists the financed lines.
  void CodigoPaciente(const QString& codigo);
  bool HayMovimiento() const;
  bool SeAcepto() const { return seAcepto_; }
  bool HuboModificacionMonto() const { return huboModificacion_; }
  typeRespuestaCuotaServicio Respuesta() const;

  QTreeWidget* lvHistorialServicioFinanciado() const { return lvFinanciados_; }
  QTreeWidget* lvFinanciamiento() const { return lvCuotas_; }
  QPushButton* bContinuar() const { return bContinuar_; }
  QPushButton* bModificarMonto() const { return bModificarMonto_; }
  QPushButton* bCerrar() const { return bCerrar_; }
  QComboBox* cmbPaciente() const { return cmbPaciente_; }
  QLabel* lbSaldo() const { return lbSaldo_; }
  QLineEdit* txtNombreCliente() const { return txtNombre_; }
  const SelectorCuotasServicio& Selector() const { return *selector_; }

  // The amount prompt (the sale's, by default): shown with monto, which
  // receives the amount accepted; false when cancelled.
  std::function<bool(const QString& texto, Monto& monto)> pedirMonto;

  static QString TextoSeleccionePrimero();
  static QString TextoMontoMayorCero();
  static QString TextoCuotaModificada();

 protected:
  void closeEvent(QCloseEvent* e) override;
  void done(int r) override;

 private:
  void CargarServiciosFinanciados();
  void CargarServicioSeleccionado();
  void PintarCuotas();
  void MostrarCuotas(bool visible);
  void SeleccionarCuota();
  void ModificarMontoCuota();
  void cambiarPaciente(int fila);
  QString producto() const;

  clsDB& db_;
  std::shared_ptr<EntornoRenglonServicio> entorno_;
  std::unique_ptr<SelectorCuotasServicio> selector_;
  QString cliente_, paciente_;
  bool seAcepto_ = false;
  bool llenando_ = false;
  bool guardado_ = false;
  bool huboModificacion_ = false;

  QLineEdit* txtNombre_ = nullptr;
  QComboBox* cmbPaciente_ = nullptr;
  QTreeWidget* lvFinanciados_ = nullptr;
  QLabel* lblCuotas_ = nullptr;
  QTreeWidget* lvCuotas_ = nullptr;
  QLabel* lbSaldo_ = nullptr;
  QPushButton* bModificarMonto_ = nullptr;
  QPushButton* bContinuar_ = nullptr;
  QPushButton* bCerrar_ = nullptr;
};
