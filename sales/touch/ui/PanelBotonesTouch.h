#pragma once
#include <QIcon>
#include <QString>
#include <QVector>
#include <QWidget>

#include <functional>
#include <memory>

#include "touch/DisposicionPos03.h"
#include "touch/ListasVistaPrevia.h"
#include "touch/SolicitudBoton.h"

class QLabel;
class QMenu;
class QToolButton;
class clsDB;
class ConsultasBotonera;

// The touch panel of one ambient: a grid of finger-sized buttons filled one
// page at a time from the panel table, with the folder path in a label above
// it. The touch sale window and the item picker both show their panel with
// it; each hands it its ambient and measures, and listens to itemPresionado.
//
// Every page comes from the database again (a page query of the places plus
// one row), so rows added or removed at another station show at the next
// redraw. In edit mode inactive buttons can be pressed too and a secondary
// click opens the edit menu (move, new folder or button, modify, colours,
// delete); the panel then redraws the folder's first page after a change.
class PanelBotonesTouch : public QWidget {
  Q_OBJECT

 public:
  // What a panel button's tag means (the payload follows the prefix).
  static constexpr int kLargoPrefijo = 12;
  static QString PrefijoArriba() { return QStringLiteral("____________"); }
  static QString PrefijoAnterior() { return QStringLiteral("@@@@@@@@@@@@"); }
  static QString PrefijoSiguiente() { return QStringLiteral("&&&&&&&&&&&&"); }

  // How the panel is used: the sale window asks BotoneraHabilitada before
  // every press and offers the colour relation in its edit menu; the picker
  // does neither, and an item press only hands over its code.
  enum class Uso { Venta, Selector };

  explicit PanelBotonesTouch(clsDB& db, Uso uso = Uso::Venta, QWidget* parent = nullptr);
  ~PanelBotonesTouch() override;

  // --- Settings the host gives (a change of ambient or preview calls
  // PrepararFiltroBotonera and EntrarCarpeta(0) itself).
  void EstablecerAmbiente(const QString& ambientePanel);
  QString AmbientePanel() const { return ambiente_; }
  // The panel as exchange point `punto` sees it (tag rule instead of the
  // hidden-buttons list); empty point or false: normal operation.
  void EstablecerVistaPrevia(bool activa, const QString& punto);
  bool VistaPreviaPunto() const { return vistaPrevia_; }
  // Text before the folder path (the table of a restaurant account).
  void EstablecerPrefijoCategoria(const QString& prefijo);
  // Button measures in pixels and font size; columnasMaximas 0 = no limit.
  // The grid is laid out again on the next resize or at once when shown.
  void EstablecerMedidas(int anchoBoton, int altoBoton, int tamanoFuente, int columnasMaximas);
  // False: every press only warns (account modes that add no lines).
  void EstablecerBotoneraHabilitada(bool v) { habilitada_ = v; }
  bool BotoneraHabilitada() const { return habilitada_; }
  // The editor saves with the web-shop rules (the window's web-shop edit).
  void EstablecerModoVWEB(bool v) { modoVWEB_ = v; }
  // During a point preview: the point's preferred list, its lists and the
  // branch's inventory, from which a press chooses the lists its price is
  // looked for in (and tells the user).
  void EstablecerListasVistaPrevia(const ListasVistaPrevia& listas) { listasVistaPrevia_ = listas; }

  // The picture of a button: a clip-art number, or (almacen) a picture of
  // the image store; a null icon leaves the button without one. Unset: no
  // pictures besides the navigation icons.
  void EstablecerCargadorImagen(std::function<QIcon(qint32 puntero, bool almacen, bool sinTexto)> f) {
    cargadorImagen_ = std::move(f);
  }

  // Prepares the local cache of the panel pictures (the host calls it at
  // start; the panel after each edit and rebuild).
  void ActualizarCacheImagenes();

  // --- Edit mode: inactive buttons enabled and marked " (*)", edit menu
  // on the secondary click. Switching redraws the folder's first page.
  void EstablecerModoEdicion(bool v);
  bool ModoEdicionBotones() const { return modoEdicion_; }

  // --- Navigation (the page shown is CarpetaActual plus ClavePagina).
  void PrepararFiltroBotonera();
  void EntrarCarpeta(qint32 idCategoria);
  void SubirCarpeta(qint32 idCarpeta);
  void MostrarPaginaBotones(const QString& clave = QString());
  void MostrarPaginaAnterior(const QString& clave);
  qint32 CarpetaActual() const { return carpeta_; }
  QString ClavePagina() const { return clavePagina_; }
  QString RutaMostrada() const;

  // --- The grid: its places and their tags (for hosts and tests).
  int Lugares() const { return static_cast<int>(botones_.size()); }
  QToolButton* Boton(int indice) const;
  QString TagBoton(int indice) const;
  // Presses place `indice` as a finger would.
  void Presionar(int indice);
  // A press is running (its handlers have not returned): the grid takes no
  // pointer input meanwhile.
  bool EnPulsacion() const { return presionando_; }
  // Opens the edit menu of place `indice` (edit mode only).
  void AbrirMenuEdicion(int indice);
  // Runs edit-menu command `comando` on place `indice`.
  enum class Comando { MoverArriba, MoverAbajo, NuevaCarpeta, NuevoBoton, Modificar, Colores, Eliminar };
  void EjecutarComando(int indice, Comando comando);

  // The panel's function keys: F3 edit mode, F4 items card, F6 button list,
  // F7 variants card, F8 rebuild; true when the key was the panel's. F3
  // asks for the menu-board right of the logged-in user in every mode (the
  // web-shop edit mode included); F8 works for the built-in user only.
  bool TeclaPanel(int tecla);
  // F8: the built-in user rebuilds an empty ambient's panel from the
  // departments and items, after a question.
  // Only user DEF rebuilds the panel; avisar tells anyone else why not.
  void RecrearBotonera(bool avisar = false);
  // The panel's own menu button in its caption row, for a user who may
  // edit the menu board on a till with no keyboard: the edit mode, the
  // list of buttons and the panel built from the departments. Hidden for
  // everyone else and in the item picker.
  QToolButton* BotonMenuBotonera() const { return bMenuBotonera_; }
  // The caption of the button an empty panel shows at its top level.
  static QString TextoBotoneraVacia();

 signals:
  // An item button was pressed (the panel is disabled until the handlers
  // return, so a second press cannot start meanwhile).
  void itemPresionado(const SolicitudBoton& solicitud);
  // A folder was entered (also up); the path as the label shows it.
  void carpetaCambiada(qint32 idCategoria, const QString& ruta);
  void paginaDibujada();
  // The edit mode changed (the host updates its title).
  void modoEdicionCambiado(bool activo);
  // The editor or the rebuild changed the panel (after its picture cache
  // was prepared again).
  void botoneraModificada();

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void showEvent(QShowEvent* e) override;

 public:
  // The grid the buttons stand in (pixels), and how often it was laid out:
  // a resize that keeps the columns and rows moves no button.
  const DisposicionPos03::Cuadricula& CuadriculaBotones() const { return cuadricula_; }
  int Disposiciones() const { return disposiciones_; }

 private:
  void colocarBotones();
  void colocarEtiqueta();
  void mostrarRuta(const QString& ruta);
  void alPresionar(int indice);
  void ponerBoton(int indice, const QString& texto, const QString& tag, int icono);
  void recargarTrasEdicion(bool cacheImagenes);
  void publicarMenuboard();
  QIcon imagenBoton(qint32 puntero, bool almacen, bool sinTexto) const;

  clsDB& db_;
  Uso uso_;
  std::unique_ptr<ConsultasBotonera> consultas_;
  QLabel* lblCategoria_ = nullptr;
  QToolButton* bMenuBotonera_ = nullptr;
  QWidget* pbBotonesProductos_ = nullptr;
  QVector<QToolButton*> botones_;
  QString ambiente_ = QStringLiteral("DEF");
  bool vistaPrevia_ = false;
  QString puntoVistaPrevia_;
  QString prefijoCategoria_;
  QString ruta_;
  QString rutaEtiqueta_;  // the path the label shows, whole
  int anchoBoton_ = 120;
  DisposicionPos03::Cuadricula cuadricula_;
  int disposiciones_ = 0;
  int altoBoton_ = 100;
  int fuente_ = 9;
  int columnasMaximas_ = 0;
  bool habilitada_ = true;
  bool modoVWEB_ = false;
  bool modoEdicion_ = false;
  bool presionando_ = false;
  qint32 carpeta_ = 0;
  QString clavePagina_;
  ListasVistaPrevia listasVistaPrevia_;
  std::function<QIcon(qint32, bool, bool)> cargadorImagen_;
};
