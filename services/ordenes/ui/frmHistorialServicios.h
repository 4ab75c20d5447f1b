#pragma once
#include <QDialog>
#include <QString>
#include <QtGlobal>
#include <memory>

#include "ordenes/HistorialServicios.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class EntornoClinicaServicios;
class clsDB;

// The service history of a customer (the account holder) and one of the
// customer's patients, shown by the clinic's reception when they come to
// be attended: the lines of their financed orders with what was paid and
// what remains, the other lines, the balance still owed, the newest
// invoice and advance, and the ways on: open an order, start a new one,
// the clinical record, delete the patient, attend or not. Its buttons only
// hide it; the caller reads the answer and deletes it.
class frmHistorialServicios : public QDialog {
  Q_OBJECT
 public:
  // The lists' columns.
  enum Columna { kFecha = 0, kCodigo, kDescripcion, kPersonal, kCant, kTotal, kAbono, kResta };
  static constexpr int kRolClave = Qt::UserRole + 1;

  frmHistorialServicios(clsDB& db, std::shared_ptr<EntornoClinicaServicios> entorno, QWidget* parent = nullptr);
  ~frmHistorialServicios() override;

  // Fills the patients and the name; the lists load with the patient.
  void CodigoCliente(const QString& codigo);
  QString CodigoCliente() const { return codigoCliente_; }
  // Only once a customer is set: selects the patient and loads the lists.
  void CodigoPaciente(const QString& codigo);
  QString CodigoPaciente() const { return codigoPaciente_; }
  // Read-only: no new order, no attending, no patient deletion.
  void SoloLectura(bool valor);
  bool SoloLectura() const { return soloLectura_; }
  // The staff member who attends the visit: the lines added in the order
  // windows opened from here propose him.
  void ServidorPredeterminado(const QString& idPersonal) { servidorPredeterminado_ = idPersonal; }
  QString ServidorPredeterminado() const { return servidorPredeterminado_; }

  bool SeAcepto() const { return seAcepto_; }
  bool HayMovimiento() const { return hayMovimiento_; }
  qint32 ServicioRetornado() const { return servicioRetornado_; }
  qint32 VentaRetornada() const { return ventaRetornada_; }
  qint32 AbonoRetornado() const { return abonoRetornado_; }
  qint32 UltimaVentaRenglon() const { return ultimaVentaRenglon_; }
  qint32 UltimoReciboRenglon() const { return ultimoReciboRenglon_; }

  // Opens that order alone in the simplified order window, to finish it,
  // without showing this one; true (and accepted) when a sale or a receipt
  // came back.
  bool MostrarFichaServicioFiniquitar(qint32 CodigoServicioAbrir);

  // The actions behind the buttons and labels, for the callers and tests.
  void AbrirServicioSeleccionado(QTreeWidget* lista);
  void AbrirServicioDeRenglon(qint32 idRenglon);
  void NuevoServicio();
  void EliminarPaciente();
  void Continuar();
  void Cerrar();
  void HistoriaClinica();
  void reject() override;
  void ClicUltimaVenta();
  void ClicUltimoRecibo();

  // The controls.
  QLineEdit* txtNombreCliente() const { return txtNombreCliente_; }
  QComboBox* cmbPaciente() const { return cmbPaciente_; }
  QTreeWidget* lvHistorialServicioFinanciado() const { return lvFinanciado_; }
  QTreeWidget* lvHistorialOtrosServicios() const { return lvOtros_; }
  QLabel* lbSaldo() const { return lbSaldo_; }
  QLabel* lblUltimaVenta() const { return lblUltimaVenta_; }
  QLabel* lblUltimoRecibo() const { return lblUltimoRecibo_; }
  QPushButton* cmdNuevoServicio() const { return cmdNuevoServicio_; }
  QPushButton* bContinuar() const { return bContinuar_; }
  QPushButton* bCerrar() const { return bCerrar_; }
  QPushButton* bHistoriaClinica() const { return bHistoriaClinica_; }
  QPushButton* bEliminarPaciente() const { return bEliminarPaciente_; }

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void construir();
  void LlenarPacientes();
  void CargarNombreCliente();
  void CargarHistorial();
  void CargarUltimosMovimientos();
  void pintar(QTreeWidget* lista, const HistorialServicios::Fila& f);
  void avisar(const QString& texto, int estilo);
  void actualizarBotones();
  QString producto() const;

  clsDB& db_;
  std::shared_ptr<EntornoClinicaServicios> entorno_;
  HistorialServicios historial_;

  QString codigoCliente_;
  QString codigoPaciente_;
  bool seAcepto_ = false;
  bool hayMovimiento_ = false;
  qint32 servicioRetornado_ = 0;
  qint32 ventaRetornada_ = 0;
  qint32 abonoRetornado_ = 0;
  bool soloLectura_ = false;
  QString servidorPredeterminado_;
  qint32 ultimaVentaRenglon_ = 0;
  qint32 ultimoReciboRenglon_ = 0;

  QLineEdit* txtNombreCliente_ = nullptr;
  QComboBox* cmbPaciente_ = nullptr;
  QTreeWidget* lvFinanciado_ = nullptr;
  QTreeWidget* lvOtros_ = nullptr;
  QLabel* lbSaldo_ = nullptr;
  QLabel* lblUltimaVenta_ = nullptr;
  QLabel* lblUltimoRecibo_ = nullptr;
  QPushButton* cmdNuevoServicio_ = nullptr;
  QPushButton* bContinuar_ = nullptr;
  QPushButton* bCerrar_ = nullptr;
  QPushButton* bHistoriaClinica_ = nullptr;
  QPushButton* bEliminarPaciente_ = nullptr;
};
