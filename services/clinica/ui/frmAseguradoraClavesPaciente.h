#pragma once
#include <QDialog>
#include <QString>
#include <QtGlobal>

#include <array>
#include <functional>
#include <memory>

#include "clinica/ClavesAseguradora.h"
#include "numeros/Monto.h"
#include "renglones/clsRenglonServicio.h"

class EntornoRenglonServicio;
class QLabel;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class clsDB;

// A patient's insurer authorisations ("Autorizaciones de Cobertura") in
// three tabs: requested, assigned and executed. New ones are requested or
// entered as assigned, a requested one is assigned with the insurer's key,
// and an assigned one is executed through a new service order whose
// initial instalment takes it. Opened for one instalment of an existing
// line (assign mode), the executed tab is hidden and executing binds the
// authorisation to that instalment, after which the window closes.
//
// Every question is asked before anything is written; each change is
// ClavesAseguradora's, which a station that lost the race leaves as it was.
class frmAseguradoraClavesPaciente : public QDialog {
  Q_OBJECT

 public:
  enum Pestana { kSinAsignar = 0, kAsignadas = 1, kEjecutadas = 2 };
  enum ColumnaClave { cCodigo, cPlan, cClave, cMonto, cCodBaremo, cDescripcion, cFecha, cRealizadoPor };
  enum ColumnaEjecutada { eCodigo, ePlan, eClave, eBaremo, eServicio, eDescripcion, eCuota, eMonto, eVenta };
  static constexpr int kRolClave = Qt::UserRole;

  // Without db the program's database.
  explicit frmAseguradoraClavesPaciente(clsDB* db = nullptr, QWidget* parent = nullptr);
  ~frmAseguradoraClavesPaciente() override;

  void PrepararForm(const QString& idCliente, const QString& idPaciente);
  void PrepararFormAsignar(const QString& idCliente, const QString& idPaciente, qint32 idOrdenServicioDetalle,
                           qint32 numeroCuota, const Monto& montoCuota);
  bool ModoAsignar() const { return modoAsignar_; }

  void RefrescarListas();
  qint32 LlenarClavesPorAsignar(qint32 seleccionar = 0);
  qint32 LlenarClavesAsignadas(qint32 seleccionar = 0);
  qint32 LlenarClavesEjecutadas(qint32 seleccionar = 0);

  // The buttons' work; i is the tab acted on (0 requested, 1 assigned).
  void bNuevaClave_Click(int i);
  void bAsignar_Click();
  void bNuevoServicio_Click(int i);
  // The selected authorisation of tab i; 0 (told) when none is selected.
  qint32 ClaveSeleccionada(int i);
  bool AsignarClave(qint32 idClave);
  bool EjecutarClaveNuevoServicio(int i);
  bool AsignarClaveACuota(int i);

  QTabWidget* TabControl1() const { return tabs_; }
  QLabel* txtNombreCliente() const { return paciente_; }
  QTreeWidget* lvClavesPorAsignar() const { return listas_[0]; }
  QTreeWidget* lvClavesAsignadas() const { return listas_[1]; }
  QTreeWidget* lvClavesEjecutadas() const { return listas_[2]; }
  QTreeWidget* lista(int i) const { return listas_[static_cast<size_t>(i)]; }
  QPushButton* bNuevaClave(int i) const { return nuevaClave_[static_cast<size_t>(i)]; }
  QPushButton* bAsignar() const { return asignar_; }
  QPushButton* bNuevoServicio(int i) const { return nuevoServicio_[static_cast<size_t>(i)]; }
  QPushButton* bCerrar(int i) const { return cerrar_[static_cast<size_t>(i)]; }

  // --- What the window reaches beyond itself; tests script them.
  // New authorisations (assigned when asked): the number of the last one.
  std::function<qint32(bool asignada)> nuevaClave;
  // The insurer's key: false when the user cancelled.
  std::function<bool(QString& clave, bool requerida)> pedirClave;
  // The line editor adding the new service's line: lines added.
  std::function<qint32(clsRenglonServicio&, const clsRenglonServicio::OpcionesAgregar&)> agregarServicio;
  // The answers the service lines take (null: the running program's).
  std::shared_ptr<EntornoRenglonServicio> entornoRenglones;
  // The user who assigns (empty: the one logged in).
  QString usuario;
  // The engine, for tests that make a station lose a race.
  ClavesAseguradora& Claves() { return *claves_; }

 protected:
  void hideEvent(QHideEvent* e) override;

 private:
  void construir();
  qint32 llenar(int i, qint32 seleccionar);
  void doble(int i);
  void avisarResultado(ClavesAseguradora::Resultado r, const QString& motivo = QString());
  // Reads the selected authorisation and assigns it when it is still
  // requested; 0 when there is none to go on with.
  qint32 claveAsignadaSeleccionada(int i, ClavesAseguradora::Estado& e);
  QString producto() const;

  clsDB* db_ = nullptr;
  std::unique_ptr<ClavesAseguradora> claves_;
  QString idCliente_;
  QString idPaciente_;
  bool modoAsignar_ = false;
  qint32 idRenglon_ = 0;
  qint32 numeroCuota_ = 0;
  Monto montoCuota_;
  QTabWidget* tabs_ = nullptr;
  QLabel* paciente_ = nullptr;
  std::array<QTreeWidget*, 3> listas_{};
  std::array<QPushButton*, 2> nuevaClave_{};
  std::array<QPushButton*, 2> nuevoServicio_{};
  std::array<QPushButton*, 3> cerrar_{};
  QPushButton* asignar_ = nullptr;
};
