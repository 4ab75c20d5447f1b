#include "catalogo/ui/frmOpcionesServCompPer.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "catalogo/ModalidadCantidadInstalacion.h"
#include "catalogo/ui/FilaCategoriaInstalacion.h"
#include "formato/FormatoValores.h"
#include "mensajes/ServicioMensajes.h"
#include "ui/FiltroCampos.h"

namespace {

QString producto() { return QCoreApplication::applicationName(); }

// Guards a re-entrancy flag for the length of a scope.
class Guarda {
 public:
  explicit Guarda(bool& b) : b_(b), antes_(b) { b_ = true; }
  ~Guarda() { b_ = antes_; }

 private:
  bool& b_;
  bool antes_;
};

QString entero(const Monto& m) { return QString::number(m.redondear(0).aEntero64()); }

}  // namespace

frmOpcionesServCompPer::frmOpcionesServCompPer(clsDB& db, QWidget* parent, std::shared_ptr<IUbicadorPrecio> precios)
    : QDialog(parent), motor_(db, std::move(precios)), filtro_(new FiltroCampos(this)) {
  setObjectName(QStringLiteral("frmOpcionesServCompPer"));
  setWindowTitle(QStringLiteral("Opciones de la Instalación"));
  setModal(true);
  auto* v = new QVBoxLayout(this);

  listado_ = new QScrollArea;
  listado_->setObjectName(QStringLiteral("rListado"));
  listado_->setWidgetResizable(true);
  listado_->setFrameShape(QFrame::NoFrame);
  contenido_ = new QWidget;
  auto* filas = new QVBoxLayout(contenido_);
  filas->setContentsMargins(6, 0, 6, 0);
  filas->addStretch(1);
  listado_->setWidget(contenido_);
  v->addWidget(listado_, 1);

  auto* pie = new QGridLayout;
  auto caja = [](const char* nombre, const QString& texto) {
    auto* e = new QLineEdit(texto);
    e->setObjectName(QString::fromLatin1(nombre));
    return e;
  };
  dx_ = caja("txtDX", QStringLiteral("1000"));
  dy_ = caja("txtDY", QStringLiteral("1000"));
  ubicacion_ = caja("txtUbicacion", QString());
  descuento_ = caja("txtDesc", QStringLiteral("0"));
  piezas_ = caja("txtCantP", QStringLiteral("1"));
  for (QLineEdit* e : {dx_, dy_, piezas_}) {
    e->setAlignment(Qt::AlignRight);
    e->setFixedWidth(80);
    filtro_->numero(e, 1, QVariant(), false);
    filtro_->resaltarAlEntrar(e);
  }
  filtro_->moneda(descuento_, 2);
  filtro_->limitesMoneda(descuento_, false, Monto(), true, Monto(100));
  descuento_->setFixedWidth(80);
  filtro_->resaltarAlEntrar(ubicacion_);
  auto* dimensiones = new QHBoxLayout;
  dimensiones->addWidget(dx_);
  dimensiones->addWidget(new QLabel(QStringLiteral("x")));
  dimensiones->addWidget(dy_);
  dimensiones->addStretch(1);
  pie->addWidget(new QLabel(QStringLiteral("Dimensiones (mm x mm):")), 0, 0);
  pie->addLayout(dimensiones, 0, 1);
  pie->addWidget(new QLabel(QString::fromUtf8("Posición:")), 1, 0);
  pie->addWidget(ubicacion_, 1, 1);
  const char* captions[] = {"Subtotal Pieza:", "= Neto:", "= Total General:"};
  for (int i = 0; i < 3; ++i) {
    totales_[static_cast<size_t>(i)] = new QLabel;
    totales_[static_cast<size_t>(i)]->setObjectName(QStringLiteral("lblTot_%1").arg(i));
    totales_[static_cast<size_t>(i)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    totales_[static_cast<size_t>(i)]->setMinimumWidth(110);
  }
  pie->addWidget(new QLabel(QString::fromLatin1(captions[0])), 0, 2);
  pie->addWidget(totales_[0], 0, 3);
  pie->addWidget(new QLabel(QStringLiteral("- Descuento (%):")), 1, 2);
  pie->addWidget(descuento_, 1, 3, Qt::AlignRight);
  pie->addWidget(new QLabel(QString::fromLatin1(captions[1])), 2, 2);
  pie->addWidget(totales_[1], 2, 3);
  pie->addWidget(new QLabel(QString::fromUtf8("x Número Piezas:")), 3, 2);
  pie->addWidget(piezas_, 3, 3, Qt::AlignRight);
  pie->addWidget(new QLabel(QString::fromLatin1(captions[2])), 4, 2);
  pie->addWidget(totales_[2], 4, 3);
  granTotal_ = new QLabel;
  granTotal_->setObjectName(QStringLiteral("lbl_1"));
  QFont grande = granTotal_->font();
  grande.setBold(true);
  grande.setPointSize(grande.pointSize() + 4);
  granTotal_->setFont(grande);
  pie->addWidget(granTotal_, 2, 1, 3, 1, Qt::AlignLeft | Qt::AlignVCenter);
  pie->setColumnStretch(1, 1);
  v->addLayout(pie);

  auto* botones = new QHBoxLayout;
  botones->addStretch(1);
  aceptar_ = new QPushButton(QStringLiteral("&Aceptar"));
  aceptar_->setObjectName(QStringLiteral("bAceptar"));
  cancelar_ = new QPushButton(QStringLiteral("&Cancelar"));
  cancelar_->setObjectName(QStringLiteral("bCancelar"));
  cancelar_->setProperty("CausesValidation", false);
  aceptar_->setAutoDefault(false);
  cancelar_->setAutoDefault(false);
  botones->addWidget(aceptar_);
  botones->addWidget(cancelar_);
  v->addLayout(botones);

  connect(aceptar_, &QPushButton::clicked, this, &frmOpcionesServCompPer::accept);
  connect(cancelar_, &QPushButton::clicked, this, &frmOpcionesServCompPer::reject);
  // Only a changed measure re-applies them: a priced units row would lose
  // its typed quantity to every validation of the boxes.
  const auto medidas = [this](QWidget*, bool&) {
    if (leerEntero(dx_, 1) != ancho_ || leerEntero(dy_, 1) != alto_) AplicarDimensiones();
  };
  filtro_->alValidar(dx_, medidas);
  filtro_->alValidar(dy_, medidas);
  filtro_->alValidar(piezas_, [this](QWidget*, bool&) { CalcularTotales(); });
  filtro_->alValidar(descuento_, [this](QWidget*, bool&) { CalcularTotales(); });
  filtro_->alValidar(ubicacion_, [this](QWidget*, bool&) { ubicacion_->setText(ubicacion_->text().trimmed().toUpper()); });
  for (QLineEdit* e : {dx_, dy_, piezas_, descuento_, ubicacion_}) e->installEventFilter(this);
  resize(900, 600);
}

frmOpcionesServCompPer::~frmOpcionesServCompPer() = default;

QString frmOpcionesServCompPer::enMascara(const Monto& m) const {
  return FormatoValores::formatear(m, filtro_->ajustes().sDefaultMascaraMoneda);
}

Monto frmOpcionesServCompPer::leerMonto(const QLineEdit* e) const {
  return Monto::leer(e->text().trimmed()).value_or(Monto::leerInvariante(e->text().trimmed()).value_or(Monto()));
}

qint64 frmOpcionesServCompPer::leerEntero(const QLineEdit* e, qint64 predeterminado) const {
  bool ok = false;
  const qint64 n = e->text().trimmed().toLongLong(&ok);
  return ok ? n : predeterminado;
}

bool frmOpcionesServCompPer::PrepararForm(const QString& idItem, bool restaurar, const typeInstalacionServicio& previa,
                                          const Monto& cantidad) {
  if (!motor_.Cargar(idItem)) return false;
  crearFilas();
  if (!restaurar) {
    AplicarDimensiones();
    return true;
  }
  Guarda gc(guardaCheck_), gm(guardaCombo_);
  if (previa.AplicaDimension) {
    dx_->setText(QString::number(previa.DimensionX));
    dy_->setText(QString::number(previa.DimensionY));
  }
  piezas_->setText(entero(cantidad));
  ubicacion_->setText(previa.Ubicacion);
  // The rows that stay to be chosen work from the restored measures too.
  ancho_ = leerEntero(dx_, 1000);
  alto_ = leerEntero(dy_, 1000);
  motor_.AplicarDimensiones(ancho_, alto_);
  const bool completa = motor_.Restaurar(previa);
  for (size_t i = 0; i < filas_.size(); ++i) {
    const FilaOpcionInstalacion& f = motor_.Filas()[i];
    FilaCategoriaInstalacion* w = filas_[i];
    if (f.Tasada) {
      for (size_t k = 0; k < f.Candidatos.size(); ++k)
        if (f.Candidatos[k].idItem.compare(f.Elegido.idItem, Qt::CaseInsensitive) == 0 &&
            f.Candidatos[k].idUnidad.compare(f.Elegido.idUnidad, Qt::CaseInsensitive) == 0)
          w->cmbCat()->setCurrentIndex(static_cast<int>(k) + 1);
      w->chkPres()->setChecked(f.MostrarEnPresupuesto);
    }
    MostrarCajasFila(i);
    if (f.Tasada) {
      ActualizarFila(i, true, true);
      w->chk()->setChecked(true);
      w->chk()->setEnabled(true);
    }
  }
  CalcularTotales();
  if (!completa)
    ServicioMensajes::MsgBox(QString::fromUtf8("La plantilla o configuración de esta instalación fue modificada. "
                                               "Algunos renglones deben ser rellenados de nuevo por el usuario"),
                             vb::OKOnly | vb::Exclamation, producto());
  return true;
}

void frmOpcionesServCompPer::crearFilas() {
  qDeleteAll(filas_);
  filas_.clear();
  auto* caja = static_cast<QVBoxLayout*>(contenido_->layout());
  const std::vector<FilaOpcionInstalacion>& filas = motor_.Filas();
  tecleada_.assign(filas.size(), false);
  Guarda gc(guardaCheck_), gm(guardaCombo_);
  for (size_t i = 0; i < filas.size(); ++i) {
    const FilaOpcionInstalacion& f = filas[i];
    auto* w = new FilaCategoriaInstalacion(static_cast<int>(i), contenido_);
    caja->insertWidget(static_cast<int>(i), w);
    filas_.push_back(w);
    w->Etiq()->setText(f.Titulo());
    w->cmbCat()->addItem(QStringLiteral("(Seleccionar)"));
    for (const CandidatoInstalacion& c : f.Candidatos) w->cmbCat()->addItem(c.idItem + QStringLiteral(": ") + c.Descripcion);
    w->cmbCat()->setCurrentIndex(0);
    w->chkPres()->setChecked(f.MostrarEnPresupuesto);
    w->chk()->setEnabled(false);
    const qint32 modo = f.Categoria.ModalidadCantidad;
    w->txtY()->setVisible(f.EsArea());
    if (f.EsArea()) {
      w->txtX()->setText(QStringLiteral("1000"));
      w->txtY()->setText(QStringLiteral("1000"));
    } else {
      w->txtX()->setText(QStringLiteral("1"));
    }
    w->lCant()->setText(ModalidadCantidadInstalacion::CaptionDialogo(modo));
    w->txtX()->setEnabled(f.CantidadLibre());
    w->txtY()->setEnabled(f.CantidadLibre());
    if (f.CantidadLibre()) {
      filtro_->moneda(w->txtX(), 4);
      filtro_->limitesMoneda(w->txtX(), true, Monto());
      filtro_->resaltarAlEntrar(w->txtX());
      filtro_->alValidar(w->txtX(), [this, i](QWidget*, bool&) {
        // A quantity typed into a priced row takes its price away.
        if (tecleada_[i] && filas_[i]->chk()->isChecked()) {
          filas_[i]->chk()->setChecked(false);
          clickCheck(i);
        }
        tecleada_[i] = false;
      });
      connect(w->txtX(), &QLineEdit::textEdited, this, [this, i] { tecleada_[i] = true; });
    }
    connect(w->cmbCat(), &QComboBox::currentIndexChanged, this, [this, i] { cambioCombo(i); });
    connect(w->chk(), &QCheckBox::clicked, this, [this, i] { clickCheck(i); });
    connect(w->chkPres(), &QCheckBox::toggled, this,
            [this, i](bool v) { motor_.Filas()[i].MostrarEnPresupuesto = v; });
    w->cmbCat()->installEventFilter(this);
    w->chk()->installEventFilter(this);
    w->chkPres()->installEventFilter(this);
  }
}

void frmOpcionesServCompPer::MostrarCajasFila(size_t i) {
  const FilaOpcionInstalacion& f = motor_.Filas()[i];
  FilaCategoriaInstalacion* w = filas_[i];
  if (f.CantidadLibre()) {
    w->txtX()->setText(f.X.aTextoLocal());
  } else {
    w->txtX()->setText(entero(f.X));
    w->txtY()->setText(entero(f.Y));
  }
}

void frmOpcionesServCompPer::MostrarMontosFila(size_t i) {
  const FilaOpcionInstalacion& f = motor_.Filas()[i];
  FilaCategoriaInstalacion* w = filas_[i];
  if (!f.Tasada) {
    w->txtPrecioU()->clear();
    w->txtUnidades()->clear();
    w->txtPrecioTotal()->clear();
    return;
  }
  w->txtPrecioU()->setText(enMascara(f.PrecioUnitario));
  w->txtUnidades()->setText(enMascara(f.Cantidad));
  w->txtPrecioTotal()->setText(enMascara(f.Total()));
}

bool frmOpcionesServCompPer::ActualizarFila(size_t i, bool marcada, bool conservar) {
  FilaCategoriaInstalacion* w = filas_[i];
  FilaOpcionInstalacion& f = motor_.Filas()[i];
  bool tasada = false;
  if (!conservar) motor_.Destasar(i);
  if (marcada) {
    if (conservar) {
      tasada = f.Tasada;
    } else {
      const int k = w->cmbCat()->currentIndex() - 1;
      const Monto x = f.CantidadLibre() ? leerMonto(w->txtX()) : f.X;
      const Monto y = f.Y;
      tasada = k >= 0 && motor_.Tasar(i, static_cast<size_t>(k), x, y);
    }
  }
  MostrarMontosFila(i);
  w->chkPres()->setEnabled(!tasada);
  w->cmbCat()->setEnabled(!tasada);
  w->txtX()->setEnabled(f.CantidadLibre() && !tasada);
  w->txtY()->setEnabled(f.CantidadLibre() && !tasada);
  CalcularTotales();
  return tasada;
}

void frmOpcionesServCompPer::clickCheck(size_t i) {
  if (guardaCheck_) return;
  Guarda g(guardaCheck_);
  QCheckBox* c = filas_[i]->chk();
  c->setChecked(ActualizarFila(i, c->isChecked(), false));
}

void frmOpcionesServCompPer::cambioCombo(size_t i) {
  if (guardaCombo_) return;
  FilaCategoriaInstalacion* w = filas_[i];
  if (w->chk()->isChecked()) {
    w->chk()->setChecked(false);
    clickCheck(i);
  }
  const bool elegido = w->cmbCat()->currentIndex() > 0;
  w->chk()->setEnabled(elegido);
  // A row whose quantity follows from the measures is priced at once; a
  // units row once its quantity is typed and it is checked.
  if (elegido && !motor_.Filas()[i].CantidadLibre()) {
    w->chk()->setChecked(true);
    clickCheck(i);
  }
}

void frmOpcionesServCompPer::AplicarDimensiones() {
  ancho_ = leerEntero(dx_, 1);
  alto_ = leerEntero(dy_, 1);
  motor_.AplicarDimensiones(ancho_, alto_);
  for (size_t i = 0; i < filas_.size(); ++i) {
    MostrarCajasFila(i);
    MostrarMontosFila(i);
  }
  CalcularTotales();
}

void frmOpcionesServCompPer::CalcularTotales() {
  const TotalesInstalacion t = motor_.Totales(leerMonto(descuento_), static_cast<qint32>(leerEntero(piezas_, 1)));
  if (t.DescuentoAnulado) descuento_->setText(enMascara(Monto()));
  totales_[0]->setText(enMascara(t.Subtotal));
  totales_[1]->setText(enMascara(t.Neto));
  totales_[2]->setText(enMascara(t.Total));
  granTotal_->setText(enMascara(t.Total));
}

qint32 frmOpcionesServCompPer::Piezas() const { return static_cast<qint32>(leerEntero(piezas_, 1)); }

void frmOpcionesServCompPer::AplicarDescuento() { motor_.AplicarDescuento(leerMonto(descuento_)); }

typeInstalacionServicio frmOpcionesServCompPer::Resultado() const {
  return motor_.Resultado(ubicacion_->text(), static_cast<qint32>(leerEntero(dx_, 0)),
                          static_cast<qint32>(leerEntero(dy_, 0)));
}

void frmOpcionesServCompPer::accept() {
  if (!filtro_->validarTodo(this)) return;
  if (!motor_.RequeridosCompletos()) {
    ServicioMensajes::MsgBox(QStringLiteral("Favor complete todos los renglones requeridos"),
                             vb::OKOnly | vb::Exclamation, producto());
    return;
  }
  seAcepto_ = true;
  QDialog::accept();
}

void frmOpcionesServCompPer::reject() {
  seAcepto_ = false;
  QDialog::reject();
}

bool frmOpcionesServCompPer::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::KeyPress) {
    const int k = static_cast<QKeyEvent*>(evento)->key();
    if (k == Qt::Key_Return || k == Qt::Key_Enter) {
      auto* w = qobject_cast<QWidget*>(objeto);
      // Enter validates the box and moves on, as Tab does.
      if (w && (!filtro_->gestiona(w) || filtro_->validar(w))) focusNextChild();
      return true;
    }
  }
  return QDialog::eventFilter(objeto, evento);
}
