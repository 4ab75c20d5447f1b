#pragma once
#include <QDialog>
#include <memory>

#include "busqueda/IVentanaBusquedaTouch.h"
#include "reportes/ModeloReport.h"

class ConsultaBusqueda;
class HiloBusqueda;
class QLabel;
class QLineEdit;
class QPushButton;
class ReportGrid;
class clsDB;
class clsTecladoTouch;

// The touch search window: the user types a text on the on-screen keyboard,
// presses Buscar and picks a row. It searches items, customers (alone, with
// their patients and histories, or with their branches), suppliers, service
// orders by the text of their lines, or employees, as its mode says. The
// rows are read on the window's background thread over its own connection,
// opened when the window is made and kept while it lives, while a waiting
// text stands in for the grid; the first page of them comes first,
// ordered by code, and "Mostrar todos" lists the rest.
//
// Seleccionar (or a double click) hides the window with the chosen key;
// Cancelar and the close box hide it with none. The opener reads the results
// and then destroys the window.
class frmBusquedaTouch : public QDialog, public IVentanaBusquedaTouch {
  Q_OBJECT
 public:
  static constexpr int kCadenaSinSeleccion = 10016;  // "Seleccione primero un elemento de la lista"
  static inline const QString kTextoEsperando = QStringLiteral("Realizando consulta, favor esperar...");
  static inline const QString kTextoMostrarTodos = QStringLiteral("Mostrar todos");

  explicit frmBusquedaTouch(QWidget* parent = nullptr);
  ~frmBusquedaTouch() override;

  void ModoBusquedaTouch(qint16 modo) override;
  void Mostrar(QObject* dueno) override;
  QString ElementoSeleccionado() const override { return elementoSeleccionado_; }
  QString ElementoSecundarioSeleccionado() const override;

  // Runs the query and fills the grid when its rows arrive.
  void LlenarLista(const QString& vSQL);
  // The database searched; the application's when none is given.
  void BaseDatos(clsDB* db) { db_ = db; }

  qint16 Modo() const { return modo_; }
  bool Cargando() const;
  // The text of column 0 of the single selected row; empty otherwise, after
  // telling the user when avisar is set.
  QString ValorSeleccionado(bool avisar) const;
  bool HaySeleccion() const { return !ValorSeleccionado(false).isEmpty(); }

  // --- User actions.
  void cmdBuscar_Click();
  void cmdSeleccionar_Click();
  void bMostrarTodos_Click();
  void bCancelar_Click();

  QLineEdit* txtBusqueda() const { return txtBusqueda_; }
  QPushButton* cmdBuscar() const { return cmdBuscar_; }
  QPushButton* cmdSeleccionar() const { return cmdSeleccionar_; }
  QPushButton* bMostrarTodos() const { return bMostrarTodos_; }
  QPushButton* bCancelar() const { return bCancelar_; }
  QLabel* lbInstrucciones() const { return lbInstrucciones_; }
  QLabel* lbEsperando() const { return lbEsperando_; }
  ReportGrid* rpBusqueda() const { return rpBusqueda_; }
  ModeloReport& Grid() { return grid_; }
  clsTecladoTouch* Teclado() const { return teclado_; }

 public slots:
  void reject() override;

 signals:
  // A query of the window has been dealt with: its rows listed or its
  // failure reported.
  void consultaAtendida();

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  clsDB* baseDatos() const;
  void alCompletar();
  void mostrarGrid(bool hayFilas);

  qint16 modo_ = 0;
  QString actor_;
  bool capHistoria_ = false;
  bool srvAplicaActor_ = false;
  int columnaSecundaria_ = 0;
  QString elementoSeleccionado_;
  QString sql_;
  bool limitada_ = false;
  clsDB* db_ = nullptr;
  ModeloReport grid_;
  std::shared_ptr<HiloBusqueda> hilo_;
  std::unique_ptr<ConsultaBusqueda> consulta_;
  QLineEdit* txtBusqueda_ = nullptr;
  QPushButton* cmdBuscar_ = nullptr;
  QLabel* lbInstrucciones_ = nullptr;
  QLabel* lbEsperando_ = nullptr;
  ReportGrid* rpBusqueda_ = nullptr;
  QWidget* pbGrid_ = nullptr;
  QPushButton* cmdSeleccionar_ = nullptr;
  QPushButton* bMostrarTodos_ = nullptr;
  QPushButton* bCancelar_ = nullptr;
  clsTecladoTouch* teclado_ = nullptr;
};
