#pragma once
#include <QDate>
#include <QDialog>
#include <QString>

#include <memory>

#include "intercambio/ContextoConexionVWEB.h"

class EjecutorModosLote;
class HiloConexionVWEB;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSystemTrayIcon;
class QTimer;
class clsDB;

// The window of one transmission with the web and cloud service (or of one
// menu-board update): it runs the exchange client on a thread of its own
// (HiloConexionVWEB) and shows what the client tells: the company and
// branch, the day being sent, the lot, every event in the operations box,
// and the download's state and percentage.
//
// "Cerrar" is enabled only once the run has ended and a short pause has
// passed; then the window hides itself at the next tick of its one-minute
// timer if nobody pressed it. While the window is on screen the user cannot
// close it from its title bar; an ending desktop session or program closes
// it at once (the running client is asked to stop), so a logout is never
// held up.
class frmProgresoConexionVWEB : public QDialog {
  Q_OBJECT

 public:
  // The pause after the run before "Cerrar" is offered, and the auto-close
  // timer's interval.
  static constexpr int kEsperaFinalMs = 5000;
  static constexpr int kIntervaloCierreMs = 60000;

  explicit frmProgresoConexionVWEB(QWidget* parent = nullptr);
  ~frmProgresoConexionVWEB() override;

  // Passed to the transmission as its step mode.
  bool DumpearXML = false;
  // 1: menu-board update; any other value: a full transmission.
  qint32 TipoAccion = 0;

  // The database and point the client works with; without it, the
  // program's database and the session's point.
  void EstablecerConexion(clsDB* db, const ContextoConexionVWEB& contexto);
  // The company code the transmission is restricted to (empty: every
  // company taking part).
  void EstablecerCompania(const QString& compania) { compania_ = compania; }
  // Whether "Minimizar" is offered (the batch modes show the window
  // without it).
  void MostrarMinimizar(bool mostrar);

  // One run; a window whose run has begun never starts another (false
  // then). Its outcome.
  bool Dale();
  bool Iniciado() const { return iniciado_; }
  bool EnCurso() const { return hilo_ != nullptr; }
  bool Resultado() const { return resultado_; }
  // Into the notification area when the desktop has one, else minimised.
  void Minimizar();

  // The transmission for a batch mode with the window: shown modally
  // without "Minimizar" until it goes; the run's outcome.
  static bool TransmitirEnVentana(bool DumpearXML, qint32 TipoAccion, const QString& compania);
  // The window modes of the command line ("/reportarventas2",
  // "/reportarventas3", "/actualizarmenuboard", "/actualizarmenuboard2")
  // and the window runner of the transmissions.
  static void Instalar(EjecutorModosLote& lotes);
  static void Retirar();

  // --- What the client's events do.
  void CompaniaCambiada(const QString& NuevaCompania, const QString& NuevaSede);
  void FechaCambiada(const QDate& NuevaFecha);
  void FechaQuitada();
  void LoteCambiado(qint32 NuevoLote);
  void MostrarAvisoConexion(const QString& Compania);
  void AgregarLineaProceso(const QString& texto, bool nuevaLinea = true);
  void EstablecerEstadoDescarga(const QString& estado);
  void EstablecerPorcentajeDescarga(qint32 porcentaje);
  qint32 PorcentajeDescarga() const { return porcentaje_; }

  QLineEdit* txtCompania() const { return txtCompania_; }
  QLineEdit* txtSede() const { return txtSede_; }
  QLineEdit* txtFecha() const { return txtFecha_; }
  QLineEdit* txtLote() const { return txtLote_; }
  QPlainTextEdit* txtProceso() const { return txtProceso_; }
  QLabel* lblDescarga() const { return lblDescarga_; }
  QFrame* pDescarga() const { return pDescarga_; }
  QProgressBar* pbDescarga() const { return pbDescarga_; }
  QLabel* lblEstadoDescarga() const { return lblEstadoDescarga_; }
  QPushButton* Command1() const { return Command1_; }
  QPushButton* Command2() const { return Command2_; }
  QTimer* Timer1() const { return Timer1_; }
  QTimer* TimerEspera() const { return espera_; }
  QFrame* PopupC() const { return PopupC_; }
  QSystemTrayIcon* TrayIcon() const { return TrayIcon_; }

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void reject() override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void Cerrar();
  void Timer1_Timer();
  void finalizarEspera();
  void ActualizarPanelDescarga();
  void restaurar();
  QString prefijoFecha() const;

  clsDB* db_ = nullptr;
  ContextoConexionVWEB contexto_;
  bool conContexto_ = false;
  QString compania_;
  bool iniciado_ = false;
  bool resultado_ = false;
  qint32 porcentaje_ = 0;
  std::unique_ptr<HiloConexionVWEB> hilo_;

  QLineEdit* txtCompania_ = nullptr;
  QLineEdit* txtSede_ = nullptr;
  QLineEdit* txtFecha_ = nullptr;
  QLineEdit* txtLote_ = nullptr;
  QPlainTextEdit* txtProceso_ = nullptr;
  QLabel* lblDescarga_ = nullptr;
  QFrame* pDescarga_ = nullptr;
  QProgressBar* pbDescarga_ = nullptr;
  QLabel* lblEstadoDescarga_ = nullptr;
  QPushButton* Command1_ = nullptr;
  QPushButton* Command2_ = nullptr;
  QTimer* Timer1_ = nullptr;
  QTimer* espera_ = nullptr;
  QTimer* tiempoAviso_ = nullptr;
  QFrame* PopupC_ = nullptr;
  QLabel* imagenAviso_ = nullptr;
  QLabel* textoAviso_ = nullptr;
  QSystemTrayIcon* TrayIcon_ = nullptr;
};
