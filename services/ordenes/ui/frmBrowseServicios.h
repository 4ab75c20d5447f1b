#pragma once
#include <QDialog>
#include <QPointer>
#include <atomic>
#include <memory>

#include "ordenes/FiltroBrowseServicios.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class HiloBusqueda;
class ModeloBrowseServicios;
class clsDB;
class clsFTS;
class EntornoNavegadorServicios;

// "Revisión de Servicios": the service orders by filters, one row each,
// coloured by their open and closed marks. The query runs on a thread of
// its own with its own connection and the rows reach the list in batches;
// a double-click opens the order and reads its row again when its window
// closes.
class frmBrowseServicios : public QDialog {
  Q_OBJECT
 public:
  frmBrowseServicios(clsDB& db, std::shared_ptr<EntornoNavegadorServicios> entorno, QWidget* padre = nullptr);
  ~frmBrowseServicios() override;

  // Prepares the window for a kind of record set; 0, the service orders,
  // is the only kind.
  void ConjuntoDeRegistros(qint32 tipo);
  // The filters as set in the window.
  FiltroBrowseServicios Filtro() const;

  void Mostrar();
  void Limpiar();
  // The double-click on a row of the list.
  void AbrirFila(int fila);
  // A query is running.
  bool Consultando() const { return generacion_ != terminada_; }

  // The controls, for the window's tests.
  QLineEdit* txtFiltrarCliente = nullptr;
  QLineEdit* txtFiltrarPaciente = nullptr;
  QLabel* lbFiltrarPaciente = nullptr;
  QComboBox* cmbDomicilio = nullptr;
  QComboBox* cmbStatus = nullptr;
  QComboBox* cmbVisitador = nullptr;
  QComboBox* cmbEstado = nullptr;
  QLineEdit* txtCount = nullptr;
  QLabel* lbCount = nullptr;
  QLabel* lMensajeEspera = nullptr;
  QTableView* lvBrowseServicios = nullptr;
  QPushButton* cmdMostrar = nullptr;
  QPushButton* cmdLimpiar = nullptr;
  QPushButton* cmdCerrar = nullptr;
  ModeloBrowseServicios* Modelo() const { return modelo_; }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void construir();
  void llenarListas();
  void terminar(quint64 generacion, bool ok, const QString& error);
  void mostrarLista();

  clsDB& db_;
  std::shared_ptr<EntornoNavegadorServicios> entorno_;
  std::unique_ptr<clsFTS> fts_;
  std::unique_ptr<HiloBusqueda> hilo_;
  ModeloBrowseServicios* modelo_ = nullptr;
  QFrame* pFiltro_ = nullptr;
  qint32 conjunto_ = -1;
  bool aplicaActor_ = false;
  quint64 generacion_ = 0;
  quint64 terminada_ = 0;
  // The query the reading thread should go on with (0: none).
  std::shared_ptr<std::atomic<quint64>> vigente_ = std::make_shared<std::atomic<quint64>>(0);
};
