#include "ui/frmBrowse.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsZelImagenes.h"
#include "diseno/ui/MemoriaVentana.h"
#include "diseno/ui/ZelC_ConfiguracionesVentana.h"
#include "mensajes/ServicioMensajes.h"
#include "texto/TablaCadenas.h"
#include "ui/CuadroImagenWidget.h"

namespace {
// The window's caption in the library's texts, and the name its layout is
// kept under.
constexpr int kTagVentana = 35409;
const QString kModuloDiseno = QStringLiteral("IMAGENES");
const QString kTitulo = QStringLiteral("Velmora");

const TablaCadenas& cadenas() {
  static const TablaCadenas t(QStringLiteral(":/zel_imagenes/cadenas.tsv"));
  return t;
}

// An empty key or module is bound as NULL, so it matches no row, as the
// store binds them.
QVariant textoONulo(const QString& s) { return s.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(s); }

QPushButton* boton(const QString& texto, const QString& nombre, QWidget* padre) {
  auto* b = new QPushButton(texto, padre);
  b->setObjectName(nombre);
  b->setAutoDefault(false);
  return b;
}
}  // namespace

frmBrowse::frmBrowse(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmBrowse"));
  setProperty(ZelC_ConfiguracionesVentana::kPropiedadTag, kTagVentana);

  lImagenes_ = new QListWidget(this);
  lImagenes_->setObjectName(QStringLiteral("lImagenes"));
  lImagenes_->setSelectionMode(QAbstractItemView::SingleSelection);
  lImagenes_->setFixedWidth(110);

  pbpbFoto_ = new QLabel(this);
  pbpbFoto_->setObjectName(QStringLiteral("pbpbFoto"));
  pbpbFoto_->setFrameShape(QFrame::StyledPanel);
  pbpbFoto_->setFrameShadow(QFrame::Sunken);
  pbpbFoto_->setAlignment(Qt::AlignCenter);
  pbpbFoto_->setMinimumSize(320, 320);
  // The box takes the room the window gives it, whatever the size of the
  // drawing it holds, and the drawing follows its size.
  pbpbFoto_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  pbpbFoto_->installEventFilter(this);
  cuadro_ = std::make_unique<CuadroImagenWidget>(pbpbFoto_);

  bAgregar_ = boton(QStringLiteral("A&gregar"), QStringLiteral("bAgregar"), this);
  bEliminar_ = boton(QStringLiteral("&Eliminar"), QStringLiteral("bEliminar"), this);
  bAbrir_ = boton(QStringLiteral("&Abrir"), QStringLiteral("bAbrir"), this);
  bCerrar_ = boton(QStringLiteral("&Cerrar"), QStringLiteral("bCerrar"), this);

  auto* botones = new QVBoxLayout;
  botones->addWidget(bAgregar_);
  botones->addWidget(bEliminar_);
  botones->addWidget(bAbrir_);
  botones->addStretch();
  botones->addWidget(bCerrar_);
  auto* todo = new QHBoxLayout(this);
  todo->addWidget(lImagenes_);
  todo->addWidget(pbpbFoto_, 1);
  todo->addLayout(botones);

  connect(bAgregar_, &QPushButton::clicked, this, &frmBrowse::bAgregar_Click);
  connect(bEliminar_, &QPushButton::clicked, this, &frmBrowse::bEliminar_Click);
  connect(bAbrir_, &QPushButton::clicked, this, &frmBrowse::bAbrir_Click);
  connect(bCerrar_, &QPushButton::clicked, this, &frmBrowse::bCerrar_Click);
  // A click, or the keys moving the selection, shows the entry's picture.
  connect(lImagenes_, &QListWidget::itemSelectionChanged, this, [this] { cargarSeleccion(false); });
  connect(lImagenes_, &QListWidget::itemClicked, this, [this] { cargarSeleccion(false); });
  connect(lImagenes_, &QListWidget::itemDoubleClicked, this, [this] { bAbrir_Click(); });

  ZelC_ConfiguracionesVentana::CargarTextosRecursos(this, cadenas());
  resize(600, 380);
  MemoriaVentana::Instalar(this, kModuloDiseno);
  actualizarBotones();
}

frmBrowse::~frmBrowse() {
  // The list's entries go with the window's children, after this part of
  // the window: they must not reach it any more.
  lImagenes_->disconnect(this);
  liberarTienda();
}

void frmBrowse::ObtenerImagenActual(bool Silencioso) {
  const QList<QListWidgetItem*> sel = lImagenes_->selectedItems();
  ImagenActual = sel.isEmpty() ? 0 : sel.first()->text().toInt();
  if (ImagenActual == 0 && !Silencioso)
    ServicioMensajes::MsgBox(QStringLiteral("Debe seleccionar un elemento de la lista"), vb::Exclamation, kTitulo);
}

void frmBrowse::SetClase(clsZelImagenes& C, int vOrigen, const QString& vModulo) {
  tienda_ = &C;
  OrigenImagen = vOrigen;
  Modulo = vModulo;
  C.SetFormOrigen(this);
  C.SetpbpbFoto(cuadro_.get());
}

void frmBrowse::EstablecerPermitirEdicion(bool permitir) {
  permitirEdicion_ = permitir;
  actualizarBotones();
}

void frmBrowse::actualizarBotones() {
  bAgregar_->setEnabled(permitirEdicion_);
  bEliminar_->setEnabled(permitirEdicion_);
  pbpbFoto_->setCursor(permitirEdicion_ ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void frmBrowse::LlenarForm(const QString& Ubicar) {
  if (!tienda_) return;
  QString ubicar = Ubicar;
  if (ubicar.isEmpty()) {
    const QList<QListWidgetItem*> sel = lImagenes_->selectedItems();
    if (!sel.isEmpty()) ubicar = sel.first()->text();
  }

  QString sql = QStringLiteral("SELECT idImagen FROM Imagenes WHERE Origen = ? AND Modulo = ?");
  QVariantList p{OrigenImagen, textoONulo(Modulo)};
  if (idOrigenN != 0) {
    sql += QStringLiteral(" AND idOrigenN = ?");
    p << idOrigenN;
  } else {
    sql += QStringLiteral(" AND idOrigen = ?");
    p << textoONulo(idOrigen);
  }
  sql += QStringLiteral(" ORDER BY idImagen");

  {
    // The entries change without the user choosing one; the picture is
    // loaded once, below.
    const QSignalBlocker bloqueo(lImagenes_);
    clsRecordset rs;
    // A failed query is shown by the database object; the list stays.
    if (tienda_->BaseDatos().AbrirRsParam(rs, sql, p, {.soloAvance = true})) {
      lImagenes_->clear();
      for (; !rs.Eof(); rs.MoveNext())
        lImagenes_->addItem(QString::number(rs.Entero(QStringLiteral("idImagen"))));
    }
    if (!ubicar.isEmpty()) {
      const QList<QListWidgetItem*> hallados = lImagenes_->findItems(ubicar, Qt::MatchExactly);
      if (!hallados.isEmpty()) {
        lImagenes_->setCurrentItem(hallados.first());
        hallados.first()->setSelected(true);
        lImagenes_->scrollToItem(hallados.first());
      }
    }
  }
  if (!lImagenes_->selectedItems().isEmpty()) lImagenes_Click();
}

void frmBrowse::lImagenes_Click() { cargarSeleccion(true); }

void frmBrowse::cargarSeleccion(bool siempre) {
  if (!tienda_) return;
  const QList<QListWidgetItem*> sel = lImagenes_->selectedItems();
  if (sel.isEmpty()) return;
  const int id = sel.first()->text().toInt();
  if (id <= 0 || (!siempre && id == idCargado_)) return;
  tienda_->CargarImagenEnFicha(QString(), id);
  idCargado_ = id;
}

bool frmBrowse::editarImagenActual(int& vidImagen) {
  // The store keeps the flag of a picture its record window changed and
  // has not saved yet; only a picture this acquisition changed is written,
  // so a stored picture the user merely looked at is never encoded again.
  const QImage antes = tienda_->ResultadoImagenDisp();
  const bool yaModificada = tienda_->Modificada();
  tienda_->EventoPBFicha_Click();
  if (!tienda_ || !tienda_->Modificada()) return false;
  if (yaModificada && tienda_->ResultadoImagenDisp().cacheKey() == antes.cacheKey()) return false;
  const QVariant r = tienda_->ActualizarImagen(idOrigen, idOrigenN, vidImagen, true);
  return r.typeId() == QMetaType::Bool && r.toBool();
}

void frmBrowse::bAgregar_Click() {
  if (!tienda_ || !permitirEdicion_) return;
  agregar_ = true;
  tienda_->CargarImagenEnFicha(QString(), -1);
  agregar_ = false;
  idCargado_ = -1;
  int id = -1;
  // Only a row really written is listed: an acquisition closed without a
  // picture stores nothing and leaves the id at -1.
  if (editarImagenActual(id) && id > 0) LlenarForm(QString::number(id));
}

void frmBrowse::bEliminar_Click() {
  if (!tienda_ || !permitirEdicion_) return;
  ObtenerImagenActual(false);
  if (ImagenActual <= 0) return;
  if (ServicioMensajes::MsgBox(QStringLiteral("¿Seguro desea quitar esta imagen?"),
                               vb::YesNo | vb::Exclamation | vb::DefaultButton2, kTitulo) != vb::Yes)
    return;
  const int borrada = ImagenActual;
  tienda_->EliminarImagen(QString(), 0, borrada);
  LlenarForm(QString());
  // The box no longer shows a picture that is gone.
  if (idCargado_ == borrada && lImagenes_->findItems(QString::number(borrada), Qt::MatchExactly).isEmpty()) {
    tienda_->CargarImagenEnFicha(QString(), -1);
    idCargado_ = 0;
  }
}

void frmBrowse::bAbrir_Click() {
  if (!tienda_) return;
  ObtenerImagenActual(false);
  if (ImagenActual < 1) return;
  // The acquisition window works on the picture shown, which is the one
  // selected (after an add the box may hold an empty one).
  cargarSeleccion(false);
  int id = ImagenActual;
  if (!editarImagenActual(id)) return;
  // A picture removed in the acquisition window deleted its row.
  if (tienda_->ResultadoImagenDisp().isNull()) {
    idCargado_ = 0;
    LlenarForm(QString());
  }
}

void frmBrowse::bCerrar_Click() { accept(); }

void frmBrowse::reject() {
  liberarTienda();
  lImagenes_->clear();
  QDialog::reject();
}

void frmBrowse::liberarTienda() {
  if (!tienda_) return;
  if (tienda_->FormOrigen() == this) tienda_->SetFormOrigen(nullptr);
  if (tienda_->pbpbFoto() == cuadro_.get()) tienda_->SetpbpbFoto(nullptr);
  tienda_ = nullptr;
}

bool frmBrowse::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == pbpbFoto_ && evento->type() == QEvent::Resize && tienda_ && tienda_->pbpbFoto() == cuadro_.get() &&
      idCargado_ > 0)
    tienda_->DibujarTHN();
  if (objeto == pbpbFoto_ && evento->type() == QEvent::MouseButtonRelease) {
    const auto* m = static_cast<QMouseEvent*>(evento);
    if (m->button() == Qt::LeftButton && pbpbFoto_->rect().contains(m->position().toPoint())) {
      bAbrir_Click();
      return true;
    }
  }
  return QDialog::eventFilter(objeto, evento);
}
