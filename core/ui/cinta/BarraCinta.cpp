/*
 * Builds tabs, groups and buttons from a ribbon definition and turns presses into signals carrying
 * the command number. Positions link the building calls: agregarPestana returns the index that
 * agregarGrupo takes, and agregarBoton needs both, so grupos_ must stay in step with the tab
 * widget. A second record, botones_, finds buttons by command when they are enabled or shown. Tabs
 * and backstage take turns being visible, with abrirBackstage as the switch between them.
 */
#include "ui/cinta/BarraCinta.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/cinta/DesplazamientoCinta.h"
#include "ui/cinta/ImagenesCinta.h"
#include "ui/cinta/VistaBackstage.h"

namespace {
constexpr int kPequenosPorColumna = 3;

// Removes every ampersand, so "&Ver" becomes "Ver" and a doubled one disappears as well.
QString sinMnemonico(QString s) { return s.remove(QLatin1Char('&')); }
}  // namespace

BarraCinta::BarraCinta(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("BarraCinta"));
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  l->setSpacing(0);
  pestanas_ = new QTabWidget(this);
  pestanas_->setObjectName(QStringLiteral("PestanasCinta"));
  pestanas_->setDocumentMode(true);
  pestanas_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
  sistema_ = new QToolButton(pestanas_);
  sistema_->setObjectName(QStringLiteral("BotonSistema"));
  sistema_->setAutoRaise(true);
  sistema_->setIcon(ImagenesCinta::icono(10, false));
  pestanas_->setCornerWidget(sistema_, Qt::TopLeftCorner);
  connect(sistema_, &QToolButton::clicked, this, [this] { abrirBackstage(true); });
  l->addWidget(pestanas_);

  backstage_ = new VistaBackstage(this);
  // An explicit hide, because backstageAbierto reads exactly this flag.
  backstage_->hide();
  connect(backstage_, &VistaBackstage::cerrar, this, [this] { abrirBackstage(false); });
  connect(backstage_, &VistaBackstage::comando, this, [this](int id) {
    // A backstage command leaves the backstage before it runs.
    abrirBackstage(false);
    // Both signals go out for one press, so a receiver connected to both would handle it twice.
    emit comando(id);
    emit comandoCategoria(id, QString());
  });
  l->addWidget(backstage_, 1);
}

// removeTab only detaches the page, so it is deleted here along with its groups and buttons. Both
// records hold raw pointers into those pages and must be emptied in the same step.
void BarraCinta::quitarPestanas() {
  while (pestanas_->count() > 0) {
    QWidget* w = pestanas_->widget(0);
    pestanas_->removeTab(0);
    delete w;
  }
  grupos_.clear();
  botones_.clear();
}

void BarraCinta::limpiar() {
  // Closing first brings the tabs back and announces the change if the backstage was open.
  abrirBackstage(false);
  quitarPestanas();
  backstage_->limpiar();
}

void BarraCinta::reconstruirPestanas(const CintaCompleta& cinta) {
  const int actual = pestanas_->currentIndex();
  quitarPestanas();
  agregarPestanas(cinta);
  // Overrides the tab the definition selects, so the user stays where they were. The match is by
  // position, not by id; with fewer tabs than before, the definition's choice stands.
  if (actual >= 0 && actual < pestanas_->count()) pestanas_->setCurrentIndex(actual);
}

void BarraCinta::agregarPestanas(const CintaCompleta& cinta) {
  for (const PestanaCinta& p : cinta.pestanas) {
    const int ip = agregarPestana(p.titulo, p.id);
    for (const GrupoCinta& g : p.grupos) {
      const int ig = agregarGrupo(ip, g.titulo, g.id);
      // The size argument is left at its default, so buttons from a definition are large; small
      // ones come from direct calls to agregarBoton.
      for (const BotonCinta& b : g.botones) agregarBoton(ip, ig, b);
    }
  }
  if (cinta.seleccionada >= 0 && cinta.seleccionada < pestanas_->count()) pestanas_->setCurrentIndex(cinta.seleccionada);
}

void BarraCinta::construir(const CintaCompleta& cinta) {
  limpiar();
  agregarPestanas(cinta);
  for (const ElementoBackstage& e : cinta.backstage) {
    if (e.tipo == ElementoBackstage::Tipo::Comando) {
      backstage_->agregarComando(e.id, e.titulo)->setEnabled(e.disponible);
    } else {
      backstage_->agregarPagina(e.id, e.titulo);
      backstage_->habilitarPagina(e.id, e.disponible);
    }
  }
  sistema_->setIcon(ImagenesCinta::icono(cinta.imagenSistema, false));
  // Only remembered here; abrirBackstage selects the page at each opening.
  paginaInicial_ = cinta.paginaInicial;
}

int BarraCinta::agregarPestana(const QString& titulo, qint32 id) {
  // A tab whose groups are wider than the window scrolls sideways instead of
  // widening the main window past the screen.
  auto* desplazable = new DesplazamientoCinta(pestanas_);
  auto* hoja = new QWidget;
  hoja->setProperty("id", id);
  auto* fila = new QHBoxLayout(hoja);
  fila->setContentsMargins(2, 2, 2, 2);
  fila->setSpacing(2);
  // This stretch stays the last item and keeps the groups to the left; agregarGrupo inserts in
  // front of it.
  fila->addStretch(1);
  desplazable->setWidget(hoja);
  // One entry per tab, added in tab order, so the returned index serves for both.
  grupos_.append(QList<Grupo>());
  return pestanas_->addTab(desplazable, titulo);
}

QWidget* BarraCinta::hoja(int pestana) const {
  auto* desplazable = qobject_cast<QScrollArea*>(pestanas_->widget(pestana));
  return desplazable ? desplazable->widget() : nullptr;
}

// Climbs from any depth: a button inside a group's frame is found through the page that is its
// ancestor. A null control gives -1.
int BarraCinta::pestanaDe(const QWidget* control) const {
  for (int i = 0; i < pestanas_->count(); ++i)
    if (QWidget* h = hoja(i); h && control && (h == control || h->isAncestorOf(control))) return i;
  return -1;
}

int BarraCinta::agregarGrupo(int pestana, const QString& titulo, qint32 id) {
  QWidget* hoja = this->hoja(pestana);
  // An unknown tab gives -1, which agregarBoton in turn answers with null, so a failed step
  // carries through without a crash.
  if (!hoja) return -1;
  auto* marco = new QFrame(hoja);
  marco->setFrameShape(QFrame::StyledPanel);
  marco->setProperty("id", id);
  marco->setObjectName(QStringLiteral("GrupoCinta"));
  auto* v = new QVBoxLayout(marco);
  v->setContentsMargins(2, 2, 2, 0);
  v->setSpacing(0);
  auto* fila = new QHBoxLayout;
  fila->setSpacing(1);
  v->addLayout(fila, 1);
  auto* rotulo = new QLabel(sinMnemonico(titulo), marco);
  rotulo->setObjectName(QStringLiteral("TituloGrupo"));
  rotulo->setAlignment(Qt::AlignCenter);
  v->addWidget(rotulo);
  auto* l = static_cast<QBoxLayout*>(hoja->layout());
  // With two groups and the stretch the count is 3, so the new frame goes in at 2, after the
  // groups and before the stretch.
  l->insertWidget(l->count() - 1, marco);
  grupos_[pestana].append(Grupo{fila, nullptr});
  return static_cast<int>(grupos_[pestana].size()) - 1;
}

QToolButton* BarraCinta::agregarBoton(int pestana, int grupo, const BotonCinta& b, bool grande) {
  if (pestana < 0 || pestana >= grupos_.size() || grupo < 0 || grupo >= grupos_[pestana].size()) return nullptr;
  Grupo& g = grupos_[pestana][grupo];
  // The row is nested in the frame's layout, so its parent widget is the group's frame.
  QWidget* marco = g.botones->parentWidget();
  if (b.separadorAntes) {
    auto* linea = new QFrame(marco);
    linea->setFrameShape(QFrame::VLine);
    linea->setFrameShadow(QFrame::Sunken);
    g.botones->addWidget(linea);
    // Ends the open column; otherwise the next small button would land in it, to the left of the
    // separator.
    g.columna = nullptr;
  }
  auto* boton = new QToolButton(marco);
  boton->setText(sinMnemonico(b.titulo));
  boton->setIcon(ImagenesCinta::icono(b.imagen, grande, b.titulo));
  boton->setIconSize(grande ? QSize(32, 32) : QSize(16, 16));
  boton->setToolButtonStyle(grande ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonTextBesideIcon);
  boton->setAutoRaise(true);
  boton->setEnabled(b.disponible);
  boton->setProperty("comando", b.comando);
  boton->setProperty("categoria", b.categoria);
  if (!b.tooltip.isEmpty()) boton->setToolTip(b.tooltip);
  if (!b.descripcion.isEmpty()) {
    boton->setStatusTip(b.descripcion);
    boton->setWhatsThis(b.descripcion);
  }
  const qint32 id = b.comando;
  const QString categoria = b.categoria;
  connect(boton, &QToolButton::clicked, this, [this, id, categoria] {
    emit comando(id);
    emit comandoCategoria(id, categoria);
  });
  if (grande) {
    boton->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    g.botones->addWidget(boton);
    g.columna = nullptr;
  } else {
    // Four small buttons in a row make two columns: three in the first and the fourth alone in the
    // second. A large button or separator between them also starts a new column.
    if (!g.columna || g.columna->count() >= kPequenosPorColumna) {
      g.columna = new QVBoxLayout;
      g.columna->setSpacing(0);
      g.botones->addLayout(g.columna);
    }
    boton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    g.columna->addWidget(boton);
  }
  // A multi-hash insert keeps earlier buttons with the same command instead of replacing them.
  botones_.insert(id, boton);
  return boton;
}

void BarraCinta::habilitarComando(qint32 comando, bool habilitado) {
  for (QToolButton* b : botones_.values(comando)) b->setEnabled(habilitado);
}

void BarraCinta::mostrarComando(qint32 comando, bool visible) {
  for (QToolButton* b : botones_.values(comando)) b->setVisible(visible);
}

void BarraCinta::abrirBackstage(bool abrir) {
  // Asking for the present state does nothing, so backstageVisible is emitted only on a real
  // change.
  if (abrir == backstageAbierto()) return;
  pestanas_->setVisible(!abrir);
  backstage_->setVisible(abrir);
  // Open, the bar may take the window's spare height; closed, it goes no taller than its size
  // hint.
  setSizePolicy(QSizePolicy::Preferred, abrir ? QSizePolicy::Expanding : QSizePolicy::Maximum);
  if (abrir) {
    // Has no effect if that page is missing or disabled; the page shown last then stays in front.
    backstage_->seleccionarPagina(paginaInicial_);
    backstage_->setFocus();
  }
  emit backstageVisible(abrir);
}

// isHidden rather than isVisible: the latter is also false while the main window itself is not on
// screen, which would make an open backstage look closed.
bool BarraCinta::backstageAbierto() const { return !backstage_->isHidden(); }
