#pragma once
#include <QMainWindow>
#include <QPointer>
#include <QString>

#include <memory>

#include "cinta/DefinicionCinta.h"
#include "comandos/ContextoVentanaPrincipal.h"
#include "comandos/DespachadorComandos.h"
#include "comandos/IAnfitrionComandos.h"

class BarraCinta;
class IContenidoInicio;
class QLabel;
class VistaPaginaInicio;
class QTimer;
class QToolButton;

// The program's main window: the ribbon on top of the start page, the
// status bar below. Its unload ends the interactive program.
//
// Created and loaded hidden (ribbon for the session user, start page with
// its first refresh done, 30-second timer running); shown by the process
// entry or by the start-screen loop; hidden while the user logs out and in
// or changes company, and loaded again afterwards. Every ribbon button,
// backstage command and function key goes through the dispatcher.
class frmMain : public QMainWindow, public IAnfitrionComandos {
  Q_OBJECT
 public:
  explicit frmMain(QWidget* parent = nullptr);
  explicit frmMain(const ContextoVentanaPrincipal& contexto, QWidget* parent = nullptr);
  ~frmMain() override;

  BarraCinta* cinta() const { return cinta_; }
  BarraCinta* RibbonBar() const { return cinta_; }
  DespachadorComandos& despachador() { return despachador_; }

  // --- Public operations of the window.
  void CerrarFormularioPrincipal() override;
  void Mostrar_PuntoDeVenta() override;
  // Unloads the child windows the window holds: the point-of-sale hub, the
  // goods entry window and the four backstage pages.
  void CerrarFormularios();
  void Reporte(qint32 tipo, const QString& titulo) override;
  // The start-screen loop: the group's start card, modally, then a new
  // login, while the group has one; then the ribbon, or the end.
  void IniciarAT();
  // Builds the ribbon's tabs again for the session (after the options that
  // decide them were saved); the backstage stays as it is.
  void RecargarPestanasCinta();
  // Help-window hooks every window of the system offers; nothing to do here.
  void OnNavComplete() {}
  void OnTCard() {}
  void OnTrack() {}
  void OnWindowCreate() {}
  void OnContextMenu() {}

  // FichaInicio: card number of the session group's start screen, -1 none.
  qint32 FichaInicio() const { return fichaInicio_; }
  void establecerFichaInicio(qint32 ficha) { fichaInicio_ = ficha; }
  // A goods entry window the main window unloads when it closes.
  void establecerVentanaIngresoMercancia(QWidget* ventana) { ventanaIngresoMercancia_ = ventana; }

  // One tick of the timer: start page refreshed and shown, then the
  // automatic-transmission check outside the development environment.
  void Timer1_Timer();

  // --- State, as the window keeps it.
  qint32 Tema() const { return tema_; }
  const QString& TituloCompleto() const { return tituloCompleto_; }
  const QString& TituloMinimizado() const { return tituloMinimizado_; }
  int CombinacionControl() const { return combinacionControl_; }
  bool YaActivada() const { return yaActivada_; }
  bool EnInicioAT() const { return enInicioAT_; }
  QTimer* timer() const { return timer1_; }
  QLabel* lContenido() const { return lContenido_; }
  // A status-bar pane by its id (ReglasVentanaPrincipal::kPanel...).
  QWidget* panel(qint32 id) const;
  QWidget* VentanaPuntoDeVenta() const { return ventanaPuntoDeVenta_; }

  // --- What the dispatcher asks of its host.
  QWidget* VentanaDueno() override { return this; }
  QObject* PadreFichas() override { return this; }
  void AbrirOpcionesSistema() override;
  void ReiniciarSesion() override;
  void OcultarVentana() override;
  void RecargarVentana() override;
  void MostrarVentana() override;
  void Pitido() override;

 public slots:
  // The ribbon's execute event (button or backstage command).
  void AlEjecutarControl(int id, const QString& categoria);

 protected:
  void closeEvent(QCloseEvent* e) override;
  // Whether the hub's sales on hold (stored nowhere yet) may be lost by what
  // the user is doing ("inicia otra sesión", "sale del programa"): asked
  // only when there are some.
  bool VentasEnEsperaPuedenPerderse(const QString& accion);
  void changeEvent(QEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;

 private:
  void inicializar();
  void cargar();
  void construirCinta();
  CintaCompleta cintaDeSesion();
  void crearPaginasBackstage();
  void crearBarraDeEstado();
  void iniciarContenido();
  void actualizarTitulo();
  void mostrarTitulo();
  void cargarDisposicion();
  void guardarDisposicion();
  bool permisoSesion(qint32 comando, const QString& modulo) const;
  void alternarModoListado();

  ContextoVentanaPrincipal contexto_;
  DespachadorComandos despachador_;
  BarraCinta* cinta_ = nullptr;
  QLabel* lContenido_ = nullptr;  // the start page's text
  VistaPaginaInicio* paginaInicio_ = nullptr;
  QTimer* timer1_ = nullptr;
  std::unique_ptr<IContenidoInicio> contenido_;
  QLabel* panelConexion_ = nullptr;
  QToolButton* panelModo_ = nullptr;
  QLabel* panelInformacion_ = nullptr;
  QLabel* panelWeb_ = nullptr;
  QPointer<QWidget> ventanaPuntoDeVenta_;
  QPointer<QWidget> ventanaIngresoMercancia_;

  qint32 tema_ = 0;
  QString tituloCompleto_;
  QString tituloMinimizado_;
  int combinacionControl_ = 2;
  qint32 fichaInicio_ = -1;
  bool yaActivada_ = false;
  bool enInicioAT_ = false;
  // The user accepted losing the hub's sales on hold for a new login.
  bool perdidaAceptada_ = false;
  bool descargada_ = false;
};
