#pragma once
#include <QDialog>
#include <QString>

#include <functional>

#include "dialogos/ui/clsCallBackProgreso.h"
#include "sincronizacion/IProgresoProceso.h"
#include "sincronizacion/ProcesoSincronizacion.h"

class QFrame;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class clsDB;

// The synchronisation process window: one process a window. The caller
// prepares its process (destination, express mode, one entry point), sets
// the title over the log when it has one and shows the window modally; the
// first activation runs the process, its log lines and bar shown here, and
// its end enables "&Cerrar" and hides the window, except after the full
// serial check and for a code without a body, which leave it open for the
// user. The caller then reads ResultadoTransaccion and lets the window go.
//
// The close box, and the owner's close, only hide the window: a running
// process runs on to its end, and the modal call returns after it.
//
// The box may be emptied when it grows long, but every line is kept aside:
// when the process asked for the trace, the whole log goes to the trace
// file as the window goes (with a message saying where, unless in express
// mode).
class frmSincronizacion : public QDialog, public IProgresoProceso {
  Q_OBJECT

 public:
  // On this database (the application's when null).
  explicit frmSincronizacion(clsDB* local = nullptr, QWidget* propietario = nullptr);
  ~frmSincronizacion() override;

  ProcesoSincronizacion& Proceso() { return proceso_; }
  bool ResultadoTransaccion() const { return proceso_.ResultadoTransaccion(); }
  void ModoExpreso(bool v) { proceso_.ModoExpreso(v); }

  // Writes the trace file when it was asked for (once); the destructor
  // does it otherwise.
  void CerrarDestino();

  // A prepared window shown modally over the owner: `preparar` sets the
  // destination and the entry point, false when the process must not run
  // (the destination did not open): nothing is shown then. The result of
  // the process, false when it did not run.
  static bool Ejecutar(const QString& titulo, bool modoExpreso, QObject* propietario,
                       const std::function<bool(ProcesoSincronizacion&)>& preparar, clsDB* local = nullptr);

  // --- What the process reports.
  void AgregarLog(const QString& texto, bool nuevaLinea = true) override;
  bool LogOK(bool ok) override;
  void IniciarProgreso(qint32 limite, bool apagar = false) override;
  void AvanzarProgreso(qint32 cantidad, bool sumar = true) override;
  void MensajeProgreso(const QString& mensaje) override;
  void TituloProceso(const QString& titulo) override;
  void CaptionVentana(const QString& caption) override;
  int Preguntar(const QString& texto, int estilo, const QString& titulo) override;
  qint32 ElegirOpcion(const QString& titulo, const QStringList& opciones, qint32 preseleccion,
                      qint32 enLote) override;
  QString Texto() const override { return texto_; }
  void SolicitarTraza() override { trazaPedida_ = true; }

  QPlainTextEdit* txtProceso() const { return txtProceso_; }
  QLabel* lblProceso() const { return lblProceso_; }
  QFrame* Picture1() const { return Picture1_; }
  QLabel* Label1() const { return Label1_; }
  QProgressBar* ProgressBar1() const { return ProgressBar1_; }
  QPushButton* bCerrar() const { return bCerrar_; }
  bool TrazaPedida() const { return trazaPedida_; }
  // The process has ended (also on a hidden window).
  bool Finalizado() const { return finalizado_; }

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void activar();
  void FinalizarProceso(bool quedarse);

  ProcesoSincronizacion proceso_;
  clsCallBackProgreso progreso_;
  QPlainTextEdit* txtProceso_ = nullptr;
  QLabel* lblProceso_ = nullptr;
  QFrame* Picture1_ = nullptr;
  QLabel* Label1_ = nullptr;
  QProgressBar* ProgressBar1_ = nullptr;
  QPushButton* bCerrar_ = nullptr;
  QString texto_;
  QString mensaje_;
  qint64 contador_ = 0;
  qint32 limite_ = 0;
  bool barra_ = false;
  bool activacionPedida_ = false;
  bool finalizado_ = false;
  bool trazaPedida_ = false;
  bool trazaEscrita_ = false;
};
