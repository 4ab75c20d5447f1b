#pragma once
#include <QString>
#include <QtGlobal>
#include <array>
#include <memory>

#include "clinica/ColaAtenciones.h"
#include "fichas/ui/FichaRegistro.h"

class EntornoAtencion;
class HerramientasRecepcion;
class ICobroAtencion;
class QLabel;
class QPushButton;
class QStatusBar;
class QTreeWidget;
class QTreeWidgetItem;
class clsDB;

// The clinic's reception (card 81): the open attentions of the company in
// the waiting room, the attention area and to be settled, their
// registration from today's appointments, walk-ins and first-time visitors,
// their moves between the lists and their removal from the waiting room.
// The user needs right 26166 (clinic mode) to open it. Check-out is other
// windows' work; until it is installed its buttons say so. The desk's tools
// (titular change, reports, customer card, invoice copy, history change,
// insurer authorisations) start from their buttons and the keys F2 to F7.
class frmAtencion : public FichaRegistro {
  Q_OBJECT

 public:
  static constexpr qint32 kFicha = 81;
  static constexpr qint32 kPermiso = 26166;
  enum Columna { cCodigo, cPaciente, cCita, cHistoria, cHora, cActividad, cUnidad, cPago };
  static constexpr int kRolClave = Qt::UserRole;
  static constexpr int kRolPosicion = Qt::UserRole + 1;

  // Without db the program's database; without entorno the program's
  // dialogs.
  explicit frmAtencion(clsDB* db = nullptr, std::shared_ptr<EntornoAtencion> entorno = nullptr,
                       QWidget* parent = nullptr);
  ~frmAtencion() override;

  // The check-out, once installed.
  void Cobro(std::shared_ptr<ICobroAtencion> cobro) { cobro_ = std::move(cobro); }
  // The desk tools' dialogs and services; the program's own by default.
  void Herramientas(std::shared_ptr<HerramientasRecepcion> h) { herramientas_ = std::move(h); }

  bool LlenarCodigo() override { return true; }
  bool Local_LlenarForm(ArgumentosLlenarForm&) override { return true; }
  void local_MostrarCampos(bool mostrar) override { CampoMostrar(mostrar); }
  void local_FocoPrimerCampo() override {}
  void cmbCodigo_Validate(bool& Cancel) override { Cancel = false; }
  void bGuardar_Click() override {}
  QComboBox* cmbCodigo() const override { return nullptr; }
  QAbstractButton* bGuardar() const override { return nullptr; }
  QStatusBar* StatusBar1() const override { return status_; }

  // The operations behind the controls, for the callers and tests.
  void LlenarListas();
  bool AgregarAtencion(const QString& idCliente, const QString& idPaciente, const QString& idActividad,
                       qint32 idCita, qint32& idAtencion);
  void RegistrarCitaHoy();
  void RegistrarSinCita();
  void RegistrarPrimeraVez();
  // The selected entries of list `lista` moved to position `destino`.
  void MoverSeleccionados(int lista, qint32 destino);
  bool MoverAtencion(qint32 idAtencion, qint32 de, qint32 a);
  void RetirarDeLista();
  void ConsultarHistorialAtencion(qint32 idAtencion);
  void FiniquitarSeleccionado();
  // The desk's tools.
  void CambiarTitular();
  void AbrirFichaCliente();
  void ReporteHistorialServicios();
  void MenuReportesServicios();
  void ReimprimirFactura();
  void CambiarHistoria();
  void AutorizacionesCobertura();

  QTreeWidget* lvAtencion(int i) const { return listas_[static_cast<size_t>(i)]; }
  QLabel* lbl(int i) const { return rotulos_[static_cast<size_t>(i)]; }
  QPushButton* bAccion(int i) const;
  QPushButton* bMov(int i) const;
  QPushButton* bComandos(int i) const { return comandos_[static_cast<size_t>(i)]; }
  QPushButton* bClavesAseguradora() const { return claves_; }

 protected:
  // However it goes (Salir, Esc, the close box), the list layout is kept.
  void hideEvent(QHideEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private slots:
  // The check-out's buttons while it is not installed.
  void FuncionNoDisponible(const QString& funcion);

 private:
  void construir();
  void doble(int lista, QTreeWidgetItem* item);
  void TeclaHerramienta(int tecla);
  void avisar(const QString& texto, int estilo, bool conTitulo = true);
  QString producto() const;
  HerramientasRecepcion& herramientas();

  clsDB* db_ = nullptr;
  std::shared_ptr<EntornoAtencion> entorno_;
  std::shared_ptr<ICobroAtencion> cobro_;
  std::shared_ptr<HerramientasRecepcion> herramientas_;
  QString compania_;
  std::unique_ptr<ColaAtenciones> cola_;
  std::array<QTreeWidget*, 3> listas_{};
  std::array<QLabel*, 3> rotulos_{};
  std::array<QPushButton*, 10> acciones_{};
  std::array<QPushButton*, 5> movs_{};
  std::array<QPushButton*, 5> comandos_{};
  QPushButton* claves_ = nullptr;
  QStatusBar* status_ = nullptr;
  bool activada_ = false;
};
