/*
 * Reads the layout of windows and lists from their widgets, hands it to the layout stores and
 * applies what comes back. Saving and loading build the same key from the Tag or the object names,
 * and loading passes the present layout along with the request. The rest fills in captions by
 * number from the string table, places controls with rectangles worked out by AnclajeControles,
 * and measures columns and frames. No state is held between calls: everything lives in the
 * widgets, their dynamic properties and the stores.
 */
#include "diseno/ui/ZelC_ConfiguracionesVentana.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QScreen>
#include <QTableView>
#include <QTreeView>
#include <QWindow>

#include <algorithm>

#include "diseno/AnclajeControles.h"
#include "diseno/FormatoCeldaMonto.h"
#include "diseno/MemoriaDisenoLista.h"
#include "diseno/MemoriaDisenoVentana.h"
#include "diseno/ReglasDisenoVentana.h"
#include "texto/TablaCadenas.h"

namespace {
using Z = ZelC_ConfiguracionesVentana;

// The work areas of the screens, the window's own first: its owner's
// screen, else the primary one.
QList<QRect> areasTrabajo(const QWidget* ventana) {
  QList<QRect> areas;
  const QWidget* dueno = ventana->parentWidget() ? ventana->parentWidget()->window() : nullptr;
  QScreen* propia = dueno ? dueno->screen() : QGuiApplication::primaryScreen();
  if (propia) areas << propia->availableGeometry();
  for (QScreen* s : QGuiApplication::screens())
    if (s != propia) areas << s->availableGeometry();
  return areas;
}

// The string-table text of a tag; false when the tag names no entry.
bool textoDeTag(const TablaCadenas& tabla, const QVariant& tag, QString& texto) {
  // Spaces around the number are accepted, so " 120 " looks up entry 120, while a caption such as
  // "Guardar" is no number and fails. On failure texto is left untouched, which lets callers reuse
  // one variable for many controls.
  bool ok = false;
  const int n = tag.toString().trimmed().toInt(&ok);
  if (!ok || !tabla.contiene(n)) return false;
  texto = tabla.texto(n);
  return true;
}

void textosColumnas(const TablaCadenas& tabla, QAbstractItemView* lista) {
  QAbstractItemModel* modelo = lista->model();
  // Only views with column headers go on; a plain list view or a view without a model has no
  // captions to fill.
  if (!modelo || !Z::Encabezado(lista)) return;
  for (int i = 0; i < modelo->columnCount(); ++i) {
    QString t;
    // The number stays in its own role and only the displayed text changes, so the captions can be
    // loaded again from another table.
    if (textoDeTag(tabla, modelo->headerData(i, Qt::Horizontal, Z::kRolTagColumna), t))
      modelo->setHeaderData(i, Qt::Horizontal, t, Qt::DisplayRole);
  }
}

void aplicarGeometria(QWidget* c, const QRect& r) { c->setGeometry(r); }
}  // namespace

QString ZelC_ConfiguracionesVentana::Tag(const QObject* objeto) {
  return objeto ? objeto->property(kPropiedadTag).toString() : QString();
}

namespace {

// The name a window's or a list's layout is kept under: its Tag; without
// one, the window's name and the list's, so that the untagged lists of two
// windows never take each other's layout.
QString claveDiseno(const QWidget* w) {
  // An untagged list lvLineas in a window tagged 120 is kept under "120.lvLineas"; if the window
  // has no Tag its object name takes the place of 120. A list with neither Tag nor name gets an
  // empty key. Renaming a widget or changing its Tag therefore detaches it from the layout stored
  // before.
  const QString tag = ZelC_ConfiguracionesVentana::Tag(w);
  if (!tag.isEmpty() || !w) return tag;
  const QWidget* v = w->window();
  if (v == w) return w->objectName();
  if (w->objectName().isEmpty()) return QString();
  const QString ventana = ZelC_ConfiguracionesVentana::Tag(v);
  return (ventana.isEmpty() ? v->objectName() : ventana) + QLatin1Char('.') + w->objectName();
}

}  // namespace

// The border style property, when set, decides alone, even if the minimum and maximum sizes say
// otherwise.
bool ZelC_ConfiguracionesVentana::EsRedimensionable(const QWidget* ventana) {
  const QVariant estilo = ventana->property(kPropiedadEstiloBorde);
  if (estilo.isValid()) {
    const int e = estilo.toInt();
    return e == 2 || e == 5;
  }
  return ventana->minimumSize() != ventana->maximumSize();
}

DisenoVentana ZelC_ConfiguracionesVentana::DisenoActual(const QWidget* ventana) {
  DisenoVentana d;
  // Minimised is tested first because a window can carry both flags at once: one minimised while
  // maximised is recorded as minimised. Full screen is recorded as maximised.
  const Qt::WindowStates s = ventana->windowState();
  if (s & Qt::WindowMinimized)
    d.estado = DisenoVentana::Minimizada;
  else if (s & (Qt::WindowMaximized | Qt::WindowFullScreen))
    d.estado = DisenoVentana::Maximizada;
  // pos() is the corner of the frame and size() that of the contents without it; CargarVentana
  // relies on this same mix when it puts the window back.
  d.geometria = QRect(ventana->pos(), ventana->size());
  d.redimensionable = EsRedimensionable(ventana);
  return d;
}

QHeaderView* ZelC_ConfiguracionesVentana::Encabezado(const QAbstractItemView* lista) {
  if (auto* arbol = qobject_cast<const QTreeView*>(lista)) return arbol->header();
  if (auto* tabla = qobject_cast<const QTableView*>(lista)) return tabla->horizontalHeader();
  return nullptr;
}

DisenoLista ZelC_ConfiguracionesVentana::DisenoActual(const QAbstractItemView* lista) {
  DisenoLista d;
  if (auto* vista = qobject_cast<const QListView*>(lista)) {
    d.vista = vista->viewMode() == QListView::IconMode ? DisenoLista::Iconos : DisenoLista::Lista;
    d.arreglo = vista->flow() == QListView::TopToBottom ? 1 : 2;
  }
  // Both lists are indexed by logical column, the model's order, and posiciones holds where each
  // one stands on screen. Dragging the last of three columns to the front gives posiciones 1, 2,
  // 0.
  if (QHeaderView* h = Encabezado(lista)) {
    for (int i = 0; i < h->count(); ++i) {
      d.anchos << h->sectionSize(i);
      d.posiciones << h->visualIndex(i);
    }
    d.columnaOrden = h->sortIndicatorSection();
    d.sentidoOrden = h->sortIndicatorOrder() == Qt::DescendingOrder ? 1 : 0;
  }
  return d;
}

void ZelC_ConfiguracionesVentana::GuardarVentana(QWidget* ventana, const QString& modulo) {
  if (!ventana) return;
  MemoriaDisenoVentana(modulo).Guardar(claveDiseno(ventana), DisenoActual(ventana));
}

void ZelC_ConfiguracionesVentana::CargarVentana(QWidget* ventana, bool, const QString& modulo) {
  if (!ventana) return;
  // The size the window would take when shown, so that a window never
  // stored is centred at its designed size.
  if (!ventana->isVisible() && !ventana->testAttribute(Qt::WA_Resized)) ventana->adjustSize();
  // The layout as it stands goes to the store and to the restoring rules next to what was read, so
  // it has to be taken after the size adjustment above and before anything is moved.
  const DisenoVentana actual = DisenoActual(ventana);
  const auto lectura = MemoriaDisenoVentana(modulo).Leer(claveDiseno(ventana), actual);
  const DisenoVentana d = ReglasDisenoVentana::Restaurar(lectura, actual, areasTrabajo(ventana));
  // The normal placement first: a maximised window keeps it for when it is
  // restored. The stored place is the frame's and the size the contents'.
  // A window not framed yet is placed by its frame: the window manager puts
  // the frame's corner there, whatever frame it gives this window (taking
  // the frame of another window, a maximised one without side borders, made
  // the order window creep up and left each time it opened). A window
  // framed already puts its contents inside its own frame.
  const QSize tamano = d.redimensionable ? d.geometria.size() : ventana->size();
  const QPoint lugar = d.geometria.topLeft();
  const QMargins propio = MargenesPropios(ventana);
  // setGeometry places the contents, so the frame's left and top margins are added: for a stored
  // place of 100,100 and margins of 8 and 31, the contents go to 108,131 and the frame's corner
  // lands on 100,100.
  if (!propio.isNull()) {
    ventana->setGeometry(QRect(lugar + QPoint(propio.left(), propio.top()), tamano));
  } else {
    ventana->resize(tamano);
    ventana->move(lugar);
    // There is a window handle only once the native window exists; before that, move() alone
    // carries the position.
    if (QWindow* w = ventana->windowHandle()) w->setFramePosition(lugar);
  }
  // A window of fixed size takes just its place from the layout. For the others the minimised flag
  // is dropped, so a window stored as minimised does not open hidden in the task bar.
  if (d.redimensionable) {
    Qt::WindowStates s = ventana->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
    if (d.estado == DisenoVentana::Maximizada) s |= Qt::WindowMaximized;
    ventana->setWindowState(s);
  }
}

// Each margin is the distance between the frame's edge and the contents' edge: a frame starting at
// x 100 around contents starting at 108 has a left margin of 8. While the two rectangles coincide
// all four are zero, which callers read as not framed yet.
QMargins ZelC_ConfiguracionesVentana::MargenesPropios(const QWidget* ventana) {
  if (!ventana) return {};
  const QRect marco = ventana->frameGeometry();
  const QRect contenido = ventana->geometry();
  return QMargins(contenido.left() - marco.left(), contenido.top() - marco.top(), marco.right() - contenido.right(),
                  marco.bottom() - contenido.bottom());
}

QMargins ZelC_ConfiguracionesVentana::MargenesMarco(const QWidget* ventana) {
  if (!ventana) return {};
  const QMargins propios = MargenesPropios(ventana);
  if (!propios.isNull()) return propios;
  // The owner is put first so that its frame is preferred; it may turn up again among the
  // top-level windows, which does no harm because the first usable frame ends the search.
  QList<const QWidget*> referencias;
  if (ventana->parentWidget()) referencias << ventana->parentWidget()->window();
  for (const QWidget* w : QApplication::topLevelWidgets()) referencias << w;
  for (const QWidget* w : referencias) {
    // A maximised window loses its side borders under some window managers.
    if (!w || w == ventana || !w->isVisible() || w->isMinimized() || w->isMaximized() || w->isFullScreen() ||
        (w->windowFlags() & Qt::FramelessWindowHint) || w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip)
      continue;
    const QMargins m = MargenesPropios(w);
    if (!m.isNull()) return m;
  }
  return {};
}

// Loading finds this layout again only with the same suffix, touch flag and module, as all three
// go to the store with the list's key.
void ZelC_ConfiguracionesVentana::GuardarListView(QAbstractItemView* lista, const QString& sufijo, bool touch,
                                                  const QString& modulo) {
  if (!lista) return;
  MemoriaDisenoLista(modulo).Guardar(claveDiseno(lista), sufijo, touch, DisenoActual(lista));
}

bool ZelC_ConfiguracionesVentana::CargarListView(QAbstractItemView* lista, const QString& sufijo, bool touch,
                                                 const QString& modulo) {
  if (!lista) return false;
  const DisenoLista actual = DisenoActual(lista);
  const auto c = MemoriaDisenoLista(modulo).Leer(claveDiseno(lista), sufijo, touch, actual);
  // The larger font is set before any column is fitted, so that AutoAjustarColumnas measures the
  // contents with it.
  if (c.touch) {
    QFont f = lista->font();
    f.setPointSize(14);
    lista->setFont(f);
  }
  if (auto* vista = qobject_cast<QListView*>(lista))
    vista->setFlow(c.diseno.arreglo == 2 ? QListView::LeftToRight : QListView::TopToBottom);
  // The flow has already been applied here, even for an incomplete layout. Returning false tells
  // the caller to put its own widths over the fitted ones, as MemoriaVentana does.
  if (!c.completa) {
    AutoAjustarColumnas(lista, true);
    return false;
  }
  QHeaderView* h = Encabezado(lista);
  if (!h) return true;
  // The list may have gained or lost columns since it was stored: with 4 stored widths and 6
  // columns, the first 4 are set and the last 2 keep theirs.
  const int columnas = std::min<int>(h->count(), static_cast<int>(c.diseno.anchos.size()));
  for (int i = 0; i < columnas; ++i) h->resizeSection(i, c.diseno.anchos[i]);
  if (c.hayPosiciones && h->sectionsMovable()) {
    // indexOf turns the stored positions round, from place on screen to logical column. Filling
    // the places from left to right means a later move never disturbs one already filled.
    // Positions 2, 0, 1 put column 1 first, then column 2, and column 0 ends last. A place that no
    // column claims is skipped.
    for (int visual = 0; visual < columnas; ++visual) {
      const int logica = static_cast<int>(c.diseno.posiciones.indexOf(visual));
      if (logica >= 0) h->moveSection(h->visualIndex(logica), visual);
    }
  }
  // A stored sort column that the list no longer has is passed over.
  const int col = c.diseno.columnaOrden;
  if (col >= 0 && col < h->count()) {
    const Qt::SortOrder orden = c.diseno.sentidoOrden == 1 ? Qt::DescendingOrder : Qt::AscendingOrder;
    auto* arbol = qobject_cast<QTreeView*>(lista);
    auto* tabla = qobject_cast<QTableView*>(lista);
    // A view with sorting enabled is really sorted, which also sets its arrow; for the others only
    // the arrow is shown and the rows keep their order.
    if (arbol && arbol->isSortingEnabled())
      arbol->sortByColumn(col, orden);
    else if (tabla && tabla->isSortingEnabled())
      tabla->sortByColumn(col, orden);
    else
      h->setSortIndicator(col, orden);
  }
  return true;
}

void ZelC_ConfiguracionesVentana::CargarTextosRecursos(QWidget* ventana) {
  CargarTextosRecursos(ventana, TablaCadenas::zelVuzazir());
}

void ZelC_ConfiguracionesVentana::CargarTextosRecursos(QWidget* ventana, const TablaCadenas& tabla) {
  if (!ventana) return;
  QString t;
  if (textoDeTag(tabla, ventana->property(kPropiedadTag), t)) ventana->setWindowTitle(t);
  // A menu holds its number in its own caption.
  for (QMenu* m : ventana->findChildren<QMenu*>())
    if (textoDeTag(tabla, m->title(), t)) m->setTitle(t);
  // The action that opens a submenu shares its text with the menu's title, which the loop above
  // has handled. For menus and actions the text replaces the number itself, unlike a Tag, which
  // stays.
  for (QAction* a : ventana->findChildren<QAction*>())
    if (!a->menu() && textoDeTag(tabla, a->text(), t)) a->setText(t);
  for (QWidget* w : ventana->findChildren<QWidget*>()) {
    // A list's own Tag serves as its layout key and is not shown as text, so only its column
    // headers are filled.
    if (auto* lista = qobject_cast<QAbstractItemView*>(w)) {
      textosColumnas(tabla, lista);
      continue;
    }
    if (!textoDeTag(tabla, w->property(kPropiedadTag), t)) continue;
    // Tagged controls of other kinds keep their text.
    if (auto* b = qobject_cast<QAbstractButton*>(w))
      b->setText(t);
    else if (auto* l = qobject_cast<QLabel*>(w))
      l->setText(t);
    else if (auto* g = qobject_cast<QGroupBox*>(w))
      g->setTitle(t);
  }
}

// The W and H given here are what the anchoring methods below expect; they must be taken again
// after the window changes size, before the controls are anchored anew.
void ZelC_ConfiguracionesVentana::AreaUtilForm(const QWidget* ventana, int& W, int& H) {
  const QSize u = AnclajeControles::AreaUtil(ventana->contentsRect().size());
  W = u.width();
  H = u.height();
}

void ZelC_ConfiguracionesVentana::AnclarDerecha(int W, QWidget* c) {
  aplicarGeometria(c, AnclajeControles::AnclarDerecha(W, c->geometry()));
}

void ZelC_ConfiguracionesVentana::AnclarInferior(int H, QWidget* c) {
  aplicarGeometria(c, AnclajeControles::AnclarInferior(H, c->geometry()));
}

void ZelC_ConfiguracionesVentana::AnclarInferiorIzquierda(int H, QWidget* c) {
  aplicarGeometria(c, AnclajeControles::AnclarInferiorIzquierda(H, c->geometry()));
}

// Without a bar its height counts as 0.
void ZelC_ConfiguracionesVentana::AnclarInferiorDerecha(int W, int H, QWidget* c, const QWidget* barra) {
  aplicarGeometria(c, AnclajeControles::AnclarInferiorDerecha(W, H, c->geometry(), barra ? barra->height() : 0));
}

void ZelC_ConfiguracionesVentana::AnclarAncho(int W, QWidget* c) {
  aplicarGeometria(c, AnclajeControles::AnclarAncho(W, c->geometry()));
}

// geometry() is relative to the parent widget, so both controls must have the same parent for the
// result to make sense.
void ZelC_ConfiguracionesVentana::UbicarIzquierdaDe(const QWidget* referencia, QWidget* c, int separacion) {
  aplicarGeometria(c, AnclajeControles::UbicarIzquierdaDe(referencia->geometry(), c->geometry(), separacion));
}

void ZelC_ConfiguracionesVentana::AutoAjustarColumnas(QAbstractItemView* lista, bool usarEncabezado) {
  QHeaderView* h = Encabezado(lista);
  if (!h) return;
  for (int i = 0; i < h->count(); ++i) {
    // The hint covers the cells alone. With cells needing 60 and a header needing 85, the column
    // gets 85 with usarEncabezado and 60 without. A hint of zero or less, as a view without a
    // model gives, leaves the width as it is.
    int ancho = lista->sizeHintForColumn(i);
    if (usarEncabezado) ancho = std::max(ancho, h->sectionSizeHint(i));
    if (ancho > 0) h->resizeSection(i, ancho);
  }
}

QString ZelC_ConfiguracionesVentana::FormatoCampoMonedaTotal(const QVariant& campo, bool porcentaje, Monto& monto,
                                                             Monto& total, bool blancoSiCero) {
  return FormatoCeldaMonto::FormatoCampoMonedaTotal(campo, porcentaje, monto, total, blancoSiCero);
}

int ZelC_ConfiguracionesVentana::AlturaTituloForm(const QWidget* ventana, int& borde) {
  const QRect exterior = ventana->frameGeometry();
  const QRect interior = ventana->geometry();
  // The bottom border is taken to be as wide as a side one. A frame of 816 by 639 around contents
  // of 800 by 600 gives a border of 8 and a caption of 639 - 600 - 8 = 31.
  borde = (exterior.width() - interior.width()) / 2;
  return exterior.height() - interior.height() - borde;
}

void ZelC_ConfiguracionesVentana::MaximizarAreaTrabajo(QWidget* ventana) {
  // The normal placement has to be set before the maximised state, since it is what the window
  // returns to when restored. Without a screen or a valid area the window is still maximised.
  if (QScreen* s = ventana->screen()) {
    const QRect area = s->availableGeometry();
    if (area.isValid()) {
      ventana->move(area.topLeft());
      ventana->resize(area.size());
    }
  }
  ventana->setWindowState(ventana->windowState() | Qt::WindowMaximized);
}
