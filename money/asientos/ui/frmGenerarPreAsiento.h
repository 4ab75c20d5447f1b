#pragma once
#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>

#include "asientos/BitacoraProceso.h"
#include "asientos/CorridaPreAsientos.h"
#include "asientos/ListadoPreAsientos.h"
#include "asientos/PasoPreAsientos.h"
#include "asientos/typePreAsiento.h"
#include "fichas/ui/FichaRegistro.h"

class QDateEdit;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class ReportGrid;
class ModeloListadoPreAsientos;
class clsDB;

// What the generation window works with; whatever is left empty comes from
// the running program.
struct ContextoGenerarPreAsiento {
  clsDB* db = nullptr;
  QString idCompania;
  QString InstanciaDB;
  // The database server's date and time.
  std::function<QDateTime()> ahora;
  // A right of the logged-in user; `avisar` shows a refusal.
  std::function<bool(qint32 permiso, bool avisar)> verificar;
  // The generation's steps (empty: the standard ones) and renumbering.
  ListaPasosPreAsientos pasos;
  PasoReordenarPreAsientos reordenar;
  CorridaPreAsientos::AbrirCompra abrirCompra;
  // Masks and the default tax's abbreviation; empty ones from the program.
  ListadoPreAsientos::Opciones listado{QString(), QString(), QString()};
};

// "Generar Información para Asientos Contables" (card 87): a month and a
// fortnight chosen, the period's pre-entries generated on a worker (the
// questions first, then the log and the two progress bars), and the
// period's lines listed with their totals and exported to a workbook.
// Closing it hides it; whoever opened it deletes it.
class frmGenerarPreAsiento : public FichaRegistro {
  Q_OBJECT

 public:
  static constexpr qint32 kFicha = 87;

  explicit frmGenerarPreAsiento(ContextoGenerarPreAsiento contexto = {}, QWidget* parent = nullptr);
  ~frmGenerarPreAsiento() override;

  // --- Record card: nothing to fill or load.
  bool LlenarCodigo() override { return true; }
  bool Local_LlenarForm(ArgumentosLlenarForm&) override { return true; }
  void local_MostrarCampos(bool) override {}
  void local_FocoPrimerCampo() override {}
  void cmbCodigo_Validate(bool& Cancel) override { Cancel = false; }
  void bGuardar_Click() override {}
  QComboBox* cmbCodigo() const override { return nullptr; }
  QAbstractButton* bGuardar() const override { return nullptr; }
  QStatusBar* StatusBar1() const override { return nullptr; }

  // Asks, checks the period's purchases and generates the chosen period;
  // true when it was generated and committed.
  bool Generar();
  // The listing of the chosen period.
  void ActualizarListado();
  void bExportar_Click();
  // The period the controls choose.
  typePreAsiento PeriodoSeleccionado() const;
  // The process view (true) or the listing view.
  void MostrarProceso(bool proceso);

  // --- Controls.
  QDateEdit* dtFecha() const { return dtFecha_; }
  QRadioButton* OpQuincena(int i) const { return i == 0 ? opPrimera_ : opSegunda_; }
  QPushButton* bAplicarFechas() const { return bAplicarFechas_; }
  QPushButton* bCerrar() const { return bCerrar_; }
  QPushButton* bExportar() const { return bExportar_; }
  ReportGrid* lvMovimientosPre() const { return lv_; }
  ModeloListadoPreAsientos& Modelo() const { return *modelo_; }
  QLabel* lblTotales() const { return lblTotales_; }
  QGroupBox* pbFiltro() const { return pbFiltro_; }
  QGroupBox* pbProceso() const { return pbProceso_; }
  QPlainTextEdit* txtProceso() const { return txtProceso_; }
  QProgressBar* pBarGeneral() const { return pBarGeneral_; }
  QProgressBar* pBarActual() const { return pBarActual_; }
  QLabel* lblActual() const { return lblActual_; }
  QGroupBox* pbGeneral() const { return pbGeneral_; }
  QGroupBox* pbActual() const { return pbActual_; }
  const BitacoraProceso& Bitacora() const { return bitacora_; }

 protected:
  void reject() override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void construir();
  void AgregarLineaProceso(const QString& texto, bool punto, bool ok, bool error);
  void cambioPeriodo();

  ContextoGenerarPreAsiento c_;
  std::unique_ptr<ModeloListadoPreAsientos> modelo_;
  BitacoraProceso bitacora_;
  bool enCurso_ = false;

  QDateEdit* dtFecha_ = nullptr;
  QRadioButton* opPrimera_ = nullptr;
  QRadioButton* opSegunda_ = nullptr;
  QPushButton* bAplicarFechas_ = nullptr;
  QPushButton* bCerrar_ = nullptr;
  QPushButton* bExportar_ = nullptr;
  ReportGrid* lv_ = nullptr;
  QLabel* label4_ = nullptr;
  QLabel* lblTotales_ = nullptr;
  QGroupBox* pbFiltro_ = nullptr;
  QGroupBox* pbProceso_ = nullptr;
  QPlainTextEdit* txtProceso_ = nullptr;
  QGroupBox* pbGeneral_ = nullptr;
  QGroupBox* pbActual_ = nullptr;
  QProgressBar* pBarGeneral_ = nullptr;
  QProgressBar* pBarActual_ = nullptr;
  QLabel* lblActual_ = nullptr;
};
