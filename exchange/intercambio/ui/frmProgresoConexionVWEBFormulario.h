#pragma once
#include <QDialog>
#include <QString>

#include <optional>

#include "intercambio/ContextoConexionVWEB.h"
#include "intercambio/HiloConexionVWEB.h"

class clsDB;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QProgressBar;

// "Conexión al Servicio VelmoraCloud": the small modal window in which an
// exchange started from another window runs and is waited for. The opener
// prepares one operation, shows the window modally and, once it has
// closed, reads the result. The window runs the operation on its first
// show, with a client of its own on the client's own thread
// (HiloConexionVWEB), shows the client's messages, state and percentage,
// and closes itself; a second show runs nothing and closes at once.
//
// The client holds this computer's transmission reservation while the
// operation works and lets it go before the window closes: a transmission
// waits for the operation, never for the window or the program.
class frmProgresoConexionVWEBFormulario : public QDialog {
  Q_OBJECT

 public:
  enum Modo : qint32 {
    kNinguno = 0,
    kIngresoMercancia = 1,
    kIngresoMercanciaGrabar = 2,
    kDescargaCorteInventario = 3,
    kProbarInicioDeSesion = 5,
    kNotificarHomologacion = 6,
  };

  // The session's database and point.
  explicit frmProgresoConexionVWEBFormulario(QWidget* parent = nullptr);
  // Those given.
  frmProgresoConexionVWEBFormulario(clsDB& db, ContextoConexionVWEB contexto, QWidget* parent = nullptr);
  ~frmProgresoConexionVWEBFormulario() override;

  // The goods entry's operations of the exchange client: the download of a
  // document into its lines (1) and the report of an entry saved from one
  // (2), as the goods-entry side hands them over (IntercambioMercanciaCliente).
  void PrepararIngresoMercancia(HiloConexionVWEB::Operacion operacion);
  void PrepararIngresoMercanciaGrabar(HiloConexionVWEB::Operacion operacion);
  void PrepararDescargaCorteInventario() { modo_ = kDescargaCorteInventario; }
  void PrepararProbarInicioDeSesion() { modo_ = kProbarInicioDeSesion; }
  void PrepararNotificarHomologacion() { modo_ = kNotificarHomologacion; }

  qint32 ModoOperacion() const { return modo_; }
  bool Iniciado() const { return iniciado_; }
  bool huboSesionOK() const { return huboSesionOK_; }
  bool huboHomologacionNotificadaOK() const { return huboHomologacionNotificadaOK_; }
  // The result of operation 1 or 2.
  bool huboOperacionOK() const { return huboOperacionOK_; }

  // The window prepared for `modo`, shown modally over the owner; the
  // login test's or the homologation notice's result (false for the cut).
  static bool Ejecutar(qint32 modo, QWidget* propietario);
  // The window prepared for the goods entry's operation (1 or 2) on that
  // database for that point, shown modally over the active window; the
  // operation's result.
  static bool EjecutarOperacion(qint32 modo, clsDB& db, const ContextoConexionVWEB& contexto,
                                const HiloConexionVWEB::Operacion& operacion);
  // Makes the exchange client's contracts open this window, and the sale's
  // download ask its receiving warehouse on the program's own thread.
  static void Registrar();

  // The client's events: a line of the log, the state label, the
  // percentage (held to 0..100); the panel shows while either says
  // something.
  void AgregarLog(const QString& texto);
  void EstadoDescargaCambiado(const QString& estado);
  void PorcentajeDescargadoCambiado(qint32 porcentaje);

  QPlainTextEdit* txtProceso() const { return txtProceso_; }
  QFrame* pDescarga() const { return pDescarga_; }
  QLabel* lblEstadoDescarga() const { return lblEstadoDescarga_; }
  QProgressBar* pbDescarga() const { return pbDescarga_; }

 protected:
  void showEvent(QShowEvent* evento) override;

 private:
  void construir();
  void iniciar();
  void refrescarPanel();
  // The goods entry's operations, on the client's thread.
  bool ConexionEntradaArticulos(clsConexionVWEB& C);
  bool ConexionEntradaArticulosGrabarEntrada(clsConexionVWEB& C);

  clsDB* db_ = nullptr;
  std::optional<ContextoConexionVWEB> contexto_;
  qint32 modo_ = kNinguno;
  bool iniciado_ = false;
  // The client exists (the operation runs).
  bool conCliente_ = false;
  bool huboSesionOK_ = false;
  bool huboHomologacionNotificadaOK_ = false;
  bool huboOperacionOK_ = false;
  HiloConexionVWEB::Operacion operacion_;
  QPlainTextEdit* txtProceso_ = nullptr;
  QFrame* pDescarga_ = nullptr;
  QLabel* lblEstadoDescarga_ = nullptr;
  QProgressBar* pbDescarga_ = nullptr;
};
