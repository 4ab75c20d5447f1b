/*
 * Shows one folder of the button tree at a time as a grid of tool buttons, and turns a press into
 * navigation or into the itemPresionado signal. Each button's "Tag" property says what its press
 * does: a row's key as a plain number, or a prefix followed by a page key or folder number. The
 * filter has to be prepared before a folder is entered, and the folder entered before its page is
 * drawn. Buttons are created by the first layout, so drawing before that returns at once. Edit
 * mode adds a context menu whose commands go to the editor forms and then redraw the page.
 */
#include "PanelBotonesTouch.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QResizeEvent>
#include <QStyle>
#include <QToolButton>

#include <algorithm>

#include "ServiciosAplicacion.h"
#include "ServiciosBusquedaFichas.h"
#include "ServiciosFichas.h"
#include "ServiciosSeguridad.h"
#include "clsDB.h"
#include "mensajes/ServicioMensajes.h"
#include "texto/TablaCadenas.h"
#include "touch/ConsultasBotonera.h"
#include "touch/EdicionBotonera.h"
#include "touch/GeneradorBotonera.h"
#include "touch/IImagenesBotonera.h"
#include "precios/PublicacionMenuboard.h"
#include "frmPos03Editar.h"
#include "frmPos03EditarColores.h"

namespace {
constexpr int kAltoEtiqueta = 36;
constexpr int kIconoSiguiente = 400;
constexpr int kIconoAnterior = 401;
constexpr int kIconoArriba = 402;
constexpr int kIconoCarpeta = 409;
// Decides whether the panel gets its menu button and is asked again each time F3 is pressed.
constexpr qint32 kPermisoMenuboard = 333;
// The tag of the button an empty panel offers: never a key or a prefix.
const QString kTagCrearBotonera = QStringLiteral("#CREAR");
const QString kProducto = QStringLiteral("Velmora");
QString cadena(int id, const char* respaldo) { return TablaCadenas::zelVuzazir().texto(id, respaldo); }

// The shared gallery's navigation icons from the icon theme, with the
// style's own drawing where the theme lacks them; looked up once, since a
// theme look-up costs more than drawing a whole page.
QIcon iconoGaleria(int numero) {
  // Built on the first call, which needs a running QApplication for its style; a theme or style
  // changed later does not reach these icons.
  static const QHash<int, QIcon> iconos = [] {
    auto icono = [](const char* nombre, QStyle::StandardPixmap respaldo) {
      return QIcon::fromTheme(QString::fromLatin1(nombre), QApplication::style()->standardIcon(respaldo));
    };
    return QHash<int, QIcon>{{kIconoSiguiente, icono("go-next", QStyle::SP_ArrowRight)},
                             {kIconoAnterior, icono("go-previous", QStyle::SP_ArrowLeft)},
                             {kIconoArriba, icono("go-up", QStyle::SP_ArrowUp)},
                             {kIconoCarpeta, icono("folder", QStyle::SP_DirIcon)}};
  }();
  // A number outside the four gives a null icon; the empty-panel buttons pass 0 for that reason.
  return iconos.value(numero);
}

}  // namespace

// Leaves the panel at the top folder with no buttons yet, since the grid needs a real size; the
// first resize or show creates them and draws the page. EntrarCarpeta emits carpetaCambiada from
// here, before a caller can have connected to it, so the starting folder has to be read from the
// panel.
PanelBotonesTouch::PanelBotonesTouch(clsDB& db, Uso uso, QWidget* parent)
    : QWidget(parent), db_(db), uso_(uso), consultas_(std::make_unique<ConsultasBotonera>(db)) {
  setObjectName(QStringLiteral("PanelBotonesTouch"));
  lblCategoria_ = new QLabel(this);
  lblCategoria_->setObjectName(QStringLiteral("lblCategoria"));
  QFont f = lblCategoria_->font();
  f.setPointSize(12);
  f.setBold(true);
  lblCategoria_->setFont(f);
  pbBotonesProductos_ = new QWidget(this);
  pbBotonesProductos_->setObjectName(QStringLiteral("pbBotonesProductos"));
  // Without the permission, or outside the sale use, bMenuBotonera_ stays null. The label layout
  // and the offer to fill an empty panel both test for that.
  if (uso_ == Uso::Venta &&
      Servicio<ServiciosSeguridad>()->VerificarPermiso(kPermisoMenuboard, QString(), QString(), false, false)) {
    bMenuBotonera_ = new QToolButton(this);
    bMenuBotonera_->setObjectName(QStringLiteral("bMenuBotonera"));
    bMenuBotonera_->setText(QStringLiteral("Botonera"));
    bMenuBotonera_->setPopupMode(QToolButton::InstantPopup);
    bMenuBotonera_->setFocusPolicy(Qt::NoFocus);
    auto* menu = new QMenu(bMenuBotonera_);
    menu->setObjectName(QStringLiteral("mnuBotonera"));
    connect(menu->addAction(QStringLiteral("Modo de edición de botones (F3)")), &QAction::triggered, this,
            [this] { TeclaPanel(Qt::Key_F3); });
    connect(menu->addAction(QStringLiteral("Mostrar todos los botones (F6)")), &QAction::triggered, this, [this] {
      // F6 lists the buttons in edit mode and does nothing otherwise, so the menu entry switches
      // the mode on first.
      if (!modoEdicion_) EstablecerModoEdicion(true);
      TeclaPanel(Qt::Key_F6);
    });
    connect(menu->addAction(QStringLiteral("Crear botones desde los departamentos (F8)")), &QAction::triggered, this,
            [this] { RecrearBotonera(true); });
    bMenuBotonera_->setMenu(menu);
  }
  PrepararFiltroBotonera();
  EntrarCarpeta(0);
}

PanelBotonesTouch::~PanelBotonesTouch() = default;

// The button's own picture: the host's loader when it gave one, else the
// panel pictures installed (a stored picture from the local cache, or a
// clip-art one, a size larger on a button without caption).
QIcon PanelBotonesTouch::imagenBoton(qint32 puntero, bool almacen, bool sinTexto) const {
  if (cargadorImagen_) return cargadorImagen_(puntero, almacen, sinTexto);
  const auto imagenes = Servicio<IImagenesBotonera>();
  if (almacen) {
    const QString archivo = imagenes->NombreArchivoCache(puntero);
    return archivo.isEmpty() ? QIcon() : QIcon(archivo);
  }
  const QImage i = imagenes->ImagenGaleria(puntero, sinTexto ? 1 : 0);
  return i.isNull() ? QIcon() : QIcon(QPixmap::fromImage(i));
}

void PanelBotonesTouch::ActualizarCacheImagenes() { Servicio<IImagenesBotonera>()->PrepararImagenCache(); }

// The folder and page key belong to the old ambient's filter, so the panel goes back to the top
// folder once the new filter is ready.
void PanelBotonesTouch::EstablecerAmbiente(const QString& ambientePanel) {
  ambiente_ = ambientePanel;
  PrepararFiltroBotonera();
  EntrarCarpeta(0);
  MostrarPaginaBotones();
}

void PanelBotonesTouch::EstablecerVistaPrevia(bool activa, const QString& punto) {
  // A preview without a point counts as off: activa true with an empty punto leaves both fields as
  // for a normal panel.
  vistaPrevia_ = activa && !punto.isEmpty();
  puntoVistaPrevia_ = vistaPrevia_ ? punto : QString();
  PrepararFiltroBotonera();
  EntrarCarpeta(0);
  MostrarPaginaBotones();
}

void PanelBotonesTouch::EstablecerPrefijoCategoria(const QString& prefijo) {
  prefijoCategoria_ = prefijo;
  // The label reads as the page drawn shows it: the top level's is
  // "Principal", a folder's its path.
  mostrarRuta(carpeta_ == 0 && !botones_.isEmpty() ? prefijoCategoria_ + QStringLiteral("Principal")
                                                   : RutaMostrada());
}

// Button sides are raised to at least 1 so the grid never works with a zero or negative size, a
// font size of zero or less becomes 9, and a negative column limit becomes 0. The buttons are laid
// out again at once.
void PanelBotonesTouch::EstablecerMedidas(int anchoBoton, int altoBoton, int tamanoFuente, int columnasMaximas) {
  anchoBoton_ = std::max(1, anchoBoton);
  altoBoton_ = std::max(1, altoBoton);
  fuente_ = tamanoFuente > 0 ? tamanoFuente : 9;
  columnasMaximas_ = std::max(0, columnasMaximas);
  colocarBotones();
}

void PanelBotonesTouch::PrepararFiltroBotonera() { consultas_->Preparar(ambiente_, vistaPrevia_, puntoVistaPrevia_); }

QString PanelBotonesTouch::RutaMostrada() const { return prefijoCategoria_ + ruta_; }

// Changes the folder, the label and the signal but draws nothing; callers follow it with
// MostrarPaginaBotones. The page key is cleared because it is an Orden of the folder being left,
// and a later layout would otherwise resume from it.
void PanelBotonesTouch::EntrarCarpeta(qint32 idCategoria) {
  carpeta_ = idCategoria;
  clavePagina_.clear();
  ruta_ = consultas_->RutaCarpeta(idCategoria);
  mostrarRuta(RutaMostrada());
  emit carpetaCambiada(carpeta_, RutaMostrada());
}

void PanelBotonesTouch::SubirCarpeta(qint32 idCarpeta) {
  const auto padre = consultas_->PadreDe(idCarpeta);
  // When no parent is found the panel stays on the folder it shows.
  if (!padre) return;
  EntrarCarpeta(*padre);
  MostrarPaginaBotones();
}

QToolButton* PanelBotonesTouch::Boton(int indice) const {
  return indice >= 0 && indice < botones_.size() ? botones_[indice] : nullptr;
}

QString PanelBotonesTouch::TagBoton(int indice) const {
  const QToolButton* b = Boton(indice);
  return b ? b->property("Tag").toString() : QString();
}

// Turns a place of the grid into a navigation or notice button. The index is not checked, so the
// caller must keep it within botones_. It enables the button explicitly because the same widget
// may have shown an inactive row, which is drawn disabled.
void PanelBotonesTouch::ponerBoton(int indice, const QString& texto, const QString& tag, int icono) {
  QToolButton* b = botones_[indice];
  b->setText(texto);
  b->setToolTip(QString());
  b->setProperty("Tag", tag);
  b->setIcon(iconoGaleria(icono));
  b->setVisible(true);
  b->setEnabled(true);
}

// A path longer than its room loses its middle, so the ambient and the table
// at its start and the folder at its end still read, and the whole path is
// the label's tip.
void PanelBotonesTouch::mostrarRuta(const QString& ruta) {
  // The full path is kept apart from the label's text, which may be shortened, so a wider label
  // can show more of it again.
  rutaEtiqueta_ = ruta;
  const int ancho = lblCategoria_->contentsRect().width();
  const QString visible = lblCategoria_->fontMetrics().elidedText(ruta, Qt::ElideMiddle, std::max(0, ancho));
  lblCategoria_->setText(visible);
  lblCategoria_->setToolTip(visible == ruta ? QString() : ruta);
}

void PanelBotonesTouch::colocarEtiqueta() {
  const int ancho = std::max(0, width());
  // The menu button as wide as its caption in its font: the path beside it
  // keeps the rest.
  const int menu = bMenuBotonera_ ? std::min(ancho, bMenuBotonera_->sizeHint().width()) : 0;
  lblCategoria_->setGeometry(0, 0, ancho - menu, kAltoEtiqueta);
  if (bMenuBotonera_) bMenuBotonera_->setGeometry(ancho - menu, 0, menu, kAltoEtiqueta);
  // Comes after the label's geometry is set, since the shortening measures the label's current
  // width.
  mostrarRuta(rutaEtiqueta_);
  pbBotonesProductos_->setGeometry(0, kAltoEtiqueta, ancho, std::max(0, height() - kAltoEtiqueta));
}

// Fits the set of buttons to the grid: existing ones are reused, missing ones are added and
// surplus ones deleted, both at the end of the list. That keeps each button's name and the index
// held by its connections equal to its position.
void PanelBotonesTouch::colocarBotones() {
  colocarEtiqueta();
  // The same grid the sale window's layout describes: edge to edge, complete
  // rows only, at most the column limit.
  DisposicionPos03::Medidas m;
  m.AnchoBoton = anchoBoton_;
  m.AltoBoton = altoBoton_;
  m.FuenteBoton = fuente_;
  m.MaxColumnas = columnasMaximas_;
  cuadricula_ = DisposicionPos03::Colocar(pbBotonesProductos_->width(), pbBotonesProductos_->height(), m);
  if (cuadricula_.Botones.empty()) {
    // A panel smaller than one button still shows one, so it stays usable.
    cuadricula_.Botones.emplace_back(0, 0, anchoBoton_, altoBoton_);
    cuadricula_.UltimoBotonVisible = 0;
    cuadricula_.Columnas = 1;
    cuadricula_.Filas = 1;
  }
  ++disposiciones_;
  const int lugares = static_cast<int>(cuadricula_.Botones.size());
  while (botones_.size() < lugares) {
    auto* b = new QToolButton(pbBotonesProductos_);
    const int i = static_cast<int>(botones_.size());
    b->setObjectName(QStringLiteral("bPR_%1").arg(i));
    b->setFocusPolicy(Qt::NoFocus);
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(b, &QToolButton::clicked, this, [this, i] { Presionar(i); });
    connect(b, &QWidget::customContextMenuRequested, this, [this, i](const QPoint&) { AbrirMenuEdicion(i); });
    botones_.push_back(b);
  }
  while (botones_.size() > lugares) delete botones_.takeLast();
  QFont f = font();
  f.setPointSize(fuente_);
  for (int i = 0; i < lugares; ++i) {
    QToolButton* b = botones_[i];
    b->setFont(f);
    // Half the button's side, at most 48: an 80 by 120 button gets a 40 by 48 icon.
    b->setIconSize(QSize(std::min(48, anchoBoton_ / 2), std::min(48, altoBoton_ / 2)));
    b->setGeometry(cuadricula_.Botones[static_cast<size_t>(i)]);
  }
  // Redraws from the first row last shown rather than from the start, so a resize or new measures
  // keep the user's place in the folder.
  MostrarPaginaBotones(clavePagina_);
}

void PanelBotonesTouch::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  // Must run before the test below, because it gives the button area the new size that the test
  // reads.
  colocarEtiqueta();
  // Only a change of columns or rows re-lays the buttons and reloads the page.
  DisposicionPos03::Medidas m;
  m.AnchoBoton = anchoBoton_;
  m.AltoBoton = altoBoton_;
  m.MaxColumnas = columnasMaximas_;
  const int ancho = pbBotonesProductos_->width(), alto = pbBotonesProductos_->height();
  // A panel below one button keeps its one fallback button.
  const bool cambia = ancho < anchoBoton_ || alto < altoBoton_
                          ? cuadricula_.Columnas != 1 || cuadricula_.Filas != 1
                          : DisposicionPos03::CuadriculaCambiada(ancho, alto, m, cuadricula_.Columnas, cuadricula_.Filas);
  if (botones_.isEmpty() || cambia) colocarBotones();
}

void PanelBotonesTouch::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  // Covers a panel that becomes visible before any resize has laid out its buttons.
  if (botones_.isEmpty()) colocarBotones();
}

// Draws the folder's page that starts at the given key. Places are handed out in order: the up
// button in a folder, the previous button when earlier rows exist, then the rows, with the last
// place kept for the next button when rows are left over.
void PanelBotonesTouch::MostrarPaginaBotones(const QString& clave) {
  if (botones_.isEmpty()) return;
  // The user sees the finished page only.
  pbBotonesProductos_->setUpdatesEnabled(false);
  const int ultimo = static_cast<int>(botones_.size()) - 1;
  int lugares = ultimo + 1;
  int primero = 0;
  if (carpeta_ != 0) {
    ponerBoton(0, QStringLiteral("Arriba"), PrefijoArriba() + QString::number(carpeta_), kIconoArriba);
    --lugares;
    primero = 1;
  } else {
    mostrarRuta(prefijoCategoria_ + QStringLiteral("Principal"));
  }
  // The previous-page test comes with the page's rows: one round trip.
  QVector<FilaPaginaBotonera> filas;
  bool anteriores = false;
  // Asks for one row more than there are places, so a surplus row reveals a next page without a
  // second query. With no place left, as in a folder on a one-button grid, nothing is asked and ok
  // stays false.
  const bool ok = lugares > 0 && consultas_->AbrirPaginaDesde(carpeta_, lugares + 1, clave, filas, anteriores);
  if (ok && anteriores && primero <= ultimo) {
    ponerBoton(primero, QStringLiteral("Anterior"), PrefijoAnterior() + clave, kIconoAnterior);
    --lugares;
    ++primero;
  }
  // With 12 buttons in a folder, the up button leaves 11 places and 12 rows are asked for. A
  // previous button leaves 10; if all 12 rows came, the next button takes the last place, rows
  // fill positions 2 to 10, and the next page starts at filas[9], the tenth row.
  const bool haySiguiente = ok && filas.size() > lugares;
  const int finItems = haySiguiente ? ultimo - 1 : ultimo;
  if (ok || lugares <= 0) {
    int fila = 0;
    bool claveTomada = false;
    for (int i = primero; i <= finItems; ++i, ++fila) {
      QToolButton* b = botones_[i];
      // The widgets are reused from page to page, so a row without a picture would otherwise keep
      // the picture of the row shown there before.
      if (!b->icon().isNull()) b->setIcon(QIcon());
      if (fila >= filas.size()) {
        b->setText(QString());
        b->setToolTip(QString());
        b->setProperty("Tag", QString());
        // Places past the last row are hidden and lose their tag, so they keep no key of an
        // earlier page.
        b->setVisible(false);
        continue;
      }
      const FilaPaginaBotonera& r = filas[fila];
      QString texto = r.Nombre;
      // An inactive row cannot be pressed in normal use; edit mode enables it and marks it with
      // (*) so it can still be changed.
      b->setEnabled(r.Activo || modoEdicion_);
      if (modoEdicion_ && !r.Activo) texto += QStringLiteral(" (*)");
      if (r.vCustom) texto += QStringLiteral(" (C)");
      b->setText(texto);
      b->setToolTip(r.Descripcion);
      b->setProperty("Tag", QString::number(r.idCategoria));
      b->setVisible(true);
      // A folder without its own picture gets the folder icon, and an item without one shows its
      // text alone. The caption test uses the row's name, not the text, which may already carry
      // the edit marks.
      if (!r.EsCarpeta() || r.PunteroImagen > 0) {
        if (r.PunteroImagen > 0) b->setIcon(imagenBoton(r.PunteroImagen, r.ImagenAlmacen, r.Nombre.isEmpty()));
      } else {
        b->setIcon(iconoGaleria(kIconoCarpeta));
      }
      // The page is remembered by its first row actually drawn, which the layout code uses to come
      // back here. With no rows drawn the remembered key stays as it was.
      if (!claveTomada) {
        clavePagina_ = r.Orden;
        claveTomada = true;
      }
    }
    // The next page starts at the first row not shown.
    const int mostrados = finItems - primero + 1;
    if (haySiguiente && mostrados >= 0 && mostrados < filas.size())
      ponerBoton(ultimo, QStringLiteral("Siguiente"), PrefijoSiguiente() + filas[mostrados].Orden, kIconoSiguiente);
  }
  // The context menu needs a visible button to open on, so an empty top level in edit mode shows
  // one. Its tag is empty and a press on it does nothing.
  if (ok && filas.isEmpty() && carpeta_ == 0 && modoEdicion_) {
    ponerBoton(0, QStringLiteral("Haga clic secundario aquí"), QString(), 0);
    botones_[0]->setIcon(QIcon());
  } else if (ok && filas.isEmpty() && carpeta_ == 0 && uso_ == Uso::Venta && bMenuBotonera_) {
    // An empty panel says how to fill it to whoever may.
    ponerBoton(0, TextoBotoneraVacia(), kTagCrearBotonera, 0);
    botones_[0]->setIcon(QIcon());
  }
  pbBotonesProductos_->setUpdatesEnabled(true);
  emit paginaDibujada();
}

// Finds where the previous page starts by reading backwards from the key, the last row read being
// the farthest back. At the top level with 12 buttons, 11 rows fit beside the next button. If
// still earlier rows exist, the previous button needs a place too, so the page starts at filas[9]
// and shows 10 rows.
void PanelBotonesTouch::MostrarPaginaAnterior(const QString& clave) {
  QVector<FilaPaginaBotonera> filas;
  const int n = static_cast<int>(botones_.size()) - 1;
  if (n <= 0 || !consultas_->AbrirPagina(carpeta_, n, clave, true, filas) || filas.isEmpty()) return;
  int i = static_cast<int>(filas.size()) - 1;
  // The page to show has a previous page of its own: one place goes to
  // its previous button, so it starts one row later in this list.
  if (consultas_->HayAnteriores(carpeta_, filas[i].Orden) && i > 0) --i;
  MostrarPaginaBotones(filas[i].Orden);
}

void PanelBotonesTouch::Presionar(int indice) {
  QToolButton* b = Boton(indice);
  // A press that arrives while another is being handled is dropped, not queued.
  if (!b || !b->isVisible() || !b->isEnabled() || presionando_) return;
  alPresionar(indice);
}

void PanelBotonesTouch::alPresionar(int indice) {
  // Tested before the tag is read, so a disabled sale panel refuses page and folder buttons as
  // well as items.
  if (uso_ == Uso::Venta && !habilitada_) {
    ServicioMensajes::actual().MsgBox(QStringLiteral("No se pueden agregar o quitar renglones en esta modalidad."),
                                      vb::Exclamation, kProducto);
    return;
  }
  const QString tag = TagBoton(indice);
  if (tag == kTagCrearBotonera) return RecrearBotonera(true);
  const QString prefijo = tag.left(kLargoPrefijo);
  const QString resto = tag.mid(kLargoPrefijo);
  if (prefijo == PrefijoSiguiente()) return MostrarPaginaBotones(resto);
  if (prefijo == PrefijoAnterior()) return MostrarPaginaAnterior(resto);
  // The tag carries the folder being shown, not its parent; SubirCarpeta looks the parent up when
  // pressed.
  if (prefijo == PrefijoArriba()) return SubirCarpeta(resto.toInt());
  bool numero = false;
  // What remains is a row's key. A tag that is no number, such as the empty one of the edit-mode
  // notice, ends here.
  const qint32 id = tag.toInt(&numero);
  if (!numero) return;

  // No other button reacts until this press is finished, whichever way it
  // ends (a dialog of the line entry may wait for the user meanwhile). The
  // grid lets the pointer through instead of being disabled: disabling it
  // would repaint every button twice on each press.
  struct Guarda {
    PanelBotonesTouch* p;
    explicit Guarda(PanelBotonesTouch* x) : p(x) {
      p->presionando_ = true;
      p->pbBotonesProductos_->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    }
    ~Guarda() {
      p->pbBotonesProductos_->setAttribute(Qt::WA_TransparentForMouseEvents, false);
      p->presionando_ = false;
    }
  } guarda(this);

  // The row is read at the press from its key, and the press ends quietly when no row comes back.
  auto fila = consultas_->CargarBoton(id);
  if (!fila) return;
  if (!fila->VendeItem()) {
    EntrarCarpeta(fila->idCategoria);
    MostrarPaginaBotones();
    return;
  }
  if (vistaPrevia_) {
    // Marks the request as previewed, so an empty list reads as "no price" and not as "no
    // restriction".
    fila->ListasSimuladas = true;
    fila->ListasPermitidas = listasVistaPrevia_.Elegir(db_, fila->idItem, fila->idLista);
    // value(0) gives an empty string when no list applies, where indexing the empty list would
    // fail.
    fila->idLista = fila->ListasPermitidas.value(0);
    ServicioMensajes::actual().MsgBox(ListasVistaPrevia::Aviso(fila->idItem, fila->ListasPermitidas), vb::Information,
                                      QStringLiteral("Simulación de botón"));
  }
  emit itemPresionado(*fila);
}

// The page is redrawn because the marks and the enabled state of inactive rows depend on the mode.
// Each call with false ends with the question about publishing, even when nothing was edited or
// the mode was already off.
void PanelBotonesTouch::EstablecerModoEdicion(bool v) {
  modoEdicion_ = v;
  MostrarPaginaBotones();
  emit modoEdicionCambiado(v);
  if (!v) publicarMenuboard();
}

void PanelBotonesTouch::publicarMenuboard() {
  const QString pregunta = uso_ == Uso::Venta ? QStringLiteral("¿Desea publicar los cambios en el Menúboard?")
                                              : QStringLiteral("¿Desea publicar los cambios en el menú board?");
  // Any answer but Yes leaves the stamp untouched.
  if (ServicioMensajes::actual().MsgBox(pregunta, vb::YesNo | vb::Question, kProducto) != vb::Yes) return;
  PublicacionMenuboard::Publicar(db_, Servicio<ServiciosSeguridad>()->FechaHoraServidor(false));
}

void PanelBotonesTouch::AbrirMenuEdicion(int indice) {
  QToolButton* b = Boton(indice);
  if (!modoEdicion_ || !b || !b->isVisible()) return;
  QMenu menu(this);
  menu.setObjectName(QStringLiteral("mnuEdicionBoton"));
  // The entry holds the position, not the row; EjecutarComando reads the key from the button's tag
  // when the entry is chosen.
  auto entrada = [&](const QString& texto, Comando c) {
    menu.addAction(texto, this, [this, indice, c] { EjecutarComando(indice, c); });
  };
  entrada(cadena(37177, "Mover Arriba"), Comando::MoverArriba);
  entrada(cadena(37178, "Mover Abajo"), Comando::MoverAbajo);
  menu.addSeparator();
  entrada(cadena(37179, "Nueva Carpeta"), Comando::NuevaCarpeta);
  entrada(cadena(37180, "Nuevo Botón"), Comando::NuevoBoton);
  menu.addSeparator();
  entrada(cadena(37181, "Modificar"), Comando::Modificar);
  if (uso_ == Uso::Venta) entrada(QStringLiteral("Configurar &Colores"), Comando::Colores);
  menu.addSeparator();
  entrada(cadena(117, "&Eliminar"), Comando::Eliminar);
  menu.exec(b->mapToGlobal(QPoint(0, b->height())));
}

// Creating and modifying pass true, which also refreshes the picture cache and announces the
// change. Moving and deleting pass false and just redraw.
void PanelBotonesTouch::recargarTrasEdicion(bool cacheImagenes) {
  if (cacheImagenes) {
    ActualizarCacheImagenes();
    emit botoneraModificada();
  }
  MostrarPaginaBotones();
}

void PanelBotonesTouch::EjecutarComando(int indice, Comando comando) {
  if (!modoEdicion_) return;
  // The two creating commands come before the tag is read, since they need no row: the new entry
  // goes into the folder and ambient shown. This lets them work from the notice button of an empty
  // panel.
  if (comando == Comando::NuevaCarpeta || comando == Comando::NuevoBoton) {
    frmPos03Editar editor(db_, this);
    editor.ModoVWEB(uso_ == Uso::Venta && modoVWEB_);
    editor.Padre(carpeta_);
    editor.Ambiente(ambiente_);
    editor.ModoCarpeta(comando == Comando::NuevaCarpeta);
    editor.exec();
    if (editor.SeAcepto()) recargarTrasEdicion(true);
    return;
  }
  bool numero = false;
  const qint32 id = TagBoton(indice).toInt(&numero);
  // The remaining commands act on an existing row, so a button whose tag is no number is ignored.
  if (!numero) return;
  switch (comando) {
    case Comando::MoverArriba:
    case Comando::MoverAbajo: {
      // No dialog opens for a move; the editor object just carries out the exchange, and the page
      // is redrawn when it succeeds.
      frmPos03Editar editor(db_, this);
      if (editor.IntercambiarBoton(id, comando == Comando::MoverArriba)) recargarTrasEdicion(false);
      break;
    }
    case Comando::Modificar: {
      frmPos03Editar editor(db_, this);
      editor.ModoVWEB(uso_ == Uso::Venta && modoVWEB_);
      // A row that cannot be loaded ends the command before the dialog appears.
      if (!editor.Cargar(id, ambiente_)) break;
      editor.exec();
      if (editor.SeAcepto()) recargarTrasEdicion(true);
      break;
    }
    case Comando::Eliminar: {
      frmPos03Editar editor(db_, this);
      if (editor.Eliminar(id)) recargarTrasEdicion(false);
      break;
    }
    case Comando::Colores: {
      if (uso_ != Uso::Venta) break;
      // An item without a colour has nothing to relate by colour, so the form does not open for
      // it.
      if (!frmPos03EditarColores::BotonTieneColor(db_, id)) break;
      frmPos03EditarColores colores(db_, this);
      colores.CategoriaActual(id);
      colores.exec();
      break;
    }
    default:
      break;
  }
}

// Returns true when the key belongs to the panel, even if it had no effect because the right was
// refused or edit mode is off. F3 works in every use; the other keys are left to the caller
// outside the sale use.
bool PanelBotonesTouch::TeclaPanel(int tecla) {
  if (tecla == Qt::Key_F3) {
    // The menu-board right is asked in every mode: the web-shop edit mode
    // does not open the panel's edit mode by itself.
    const bool venta = uso_ == Uso::Venta;
    if (!Servicio<ServiciosSeguridad>()->VerificarPermiso(kPermisoMenuboard, QString(), QString(), !venta, venta))
      return true;
    // Flipped before the message is built, so the text describes the new mode. On switching off,
    // the publishing question comes first and the message after it.
    EstablecerModoEdicion(!modoEdicion_);
    if (venta) {
      const QString dos = QStringLiteral("\n\n");
      const QString texto = modoEdicion_
                                ? QStringLiteral("Modo de edición de botones activado.") + dos +
                                      QStringLiteral("Haga clic secundario del mouse sobre un botón para modificar.") +
                                      dos + QStringLiteral("F4 para abrir la ficha Items") + dos +
                                      QStringLiteral("F6 para mostrar todos los botones") + dos +
                                      QStringLiteral("F7 para abrir la ficha Variantes")
                                : QStringLiteral("Modo de edición de botones desactivado");
      ServicioMensajes::actual().MsgBox(texto, vb::Information, QStringLiteral("Modo de edición"));
    }
    return true;
  }
  if (uso_ != Uso::Venta) return false;
  switch (tecla) {
    case Qt::Key_F4:
    case Qt::Key_F7:
      if (modoEdicion_) {
        PeticionFicha p;
        p.numero = tecla == Qt::Key_F4 ? 2 : 85;
        p.padre = this;
        Servicio<ServiciosFichas>()->AbrirFichaPorNumero(p);
      }
      return true;
    case Qt::Key_F6:
      if (modoEdicion_) {
        ServiciosBusquedaFichas::PeticionBusqueda p;
        p.sql = QStringLiteral(
            "SELECT P.idCategoria, P.idCategoria Codigo, P.idRama Profundidad, P.idAmbiente Ambiente, P.Nombre, "
            "I.idItem CodigoItem, I.Descripcion, P.idUnidad Unidad, P.idLista ListaPrecio, Pr.Precio Precio FROM "
            "Pos03Botones P LEFT JOIN Items I ON P.idItem = I.idItem LEFT JOIN Precios Pr ON (P.idItem IS NOT NULL "
            "AND P.idItem = Pr.idItem AND P.idUnidad = Pr.idUnidad) ORDER BY P.idAmbiente ASC, P.Orden");
        p.anchosColumnas = QStringLiteral("-!--");
        p.origen = this;
        p.titulo = QStringLiteral("Listado de Botones");
        // The row chosen is not used afterwards; the window serves as a listing. The left joins
        // keep folders and items without a price in it.
        QString elegido;
        Servicio<ServiciosBusquedaFichas>()->MostrarVentanaBusqueda(p, elegido, nullptr);
      }
      return true;
    case Qt::Key_F8:
      RecrearBotonera();
      return true;
    default:
      return false;
  }
}

QString PanelBotonesTouch::TextoBotoneraVacia() {
  // QToolButton does not wrap its text, so the line breaks are written into it.
  return QStringLiteral("Botonera vacía:\npulse aquí para\ncrearla desde los\ndepartamentos");
}

// Two gates come before anything is generated: the user check, then a question whose default is
// the second button, so a stray Enter does not confirm it.
void PanelBotonesTouch::RecrearBotonera(bool avisar) {
  if (!Servicio<ServiciosAplicacion>()->EsUsuarioDEF(avisar)) return;
  if (ServicioMensajes::actual().MsgBox(QStringLiteral("Seguro desea recrear el MenuBoard"),
                                        vb::YesNo | vb::Question | vb::DefaultButton2, kProducto) != vb::Yes)
    return;
  // The cache refresh and the signal follow a successful generation alone; the page is redrawn
  // whatever the outcome.
  if (GeneradorBotonera::Generar(db_, ambiente_) == GeneradorBotonera::Resultado::Generada) {
    ActualizarCacheImagenes();
    emit botoneraModificada();
  }
  MostrarPaginaBotones();
}
