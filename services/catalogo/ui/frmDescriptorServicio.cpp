#include "catalogo/ui/frmDescriptorServicio.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

#include "RegistroServicios.h"
#include "ServiciosVentanasModulos.h"
#include "catalogo/AlmacenMascarasServicio.h"
#include "catalogo/DescriptorServicio.h"
#include "clsDB.h"
#include "registro/ui/VentanasFicha.h"
#include "ui/BalonesEdicion.h"
#include "ui/FiltroCampos.h"
#include "ui/ventanas/IconosForm.h"

namespace {

constexpr int px(int twips) { return twips / frmDescriptorServicio::kTwipsPorPixel; }

// The template sizes of the controls, in twips.
constexpr int kChkW = 2715, kChkH = 255;
constexpr int kTxtW = 735, kTxtH = 285;
constexpr int kCmbW = 2055, kCmbH = 315;
constexpr int kLblW = 1695, kLblH = 255;
constexpr int kImeiW = 1035, kImeiH = 285;
constexpr int kBotonW = 1335, kBotonH = 375;
constexpr int kHueco = 60;

const QString kDEF = QStringLiteral("DEF");

}  // namespace

frmDescriptorServicio::frmDescriptorServicio(clsDB& db, QWidget* padre) : QDialog(padre), db_(db) {
  setObjectName(QStringLiteral("frmDescriptorServicio"));
  IconosForm::EstablecerIconoFormulario(this, QStringLiteral("AAA"), false);
  auto* raiz = new QVBoxLayout(this);
  scroll_ = new QScrollArea;
  scroll_->setObjectName(QStringLiteral("pbCampos"));
  scroll_->setFrameShape(QFrame::NoFrame);
  lienzo_ = new QWidget;
  lienzo_->setObjectName(QStringLiteral("pbLienzo"));
  scroll_->setWidget(lienzo_);
  scroll_->setWidgetResizable(false);
  raiz->addWidget(scroll_, 1);
  auto* botones = new QHBoxLayout;
  botones->addStretch(1);
  aceptar_ = new QPushButton(QStringLiteral("&Aceptar"));
  aceptar_->setObjectName(QStringLiteral("bAceptar"));
  cancelar_ = new QPushButton(QStringLiteral("&Cancelar"));
  cancelar_->setObjectName(QStringLiteral("bCancelar"));
  cancelar_->setProperty("CausesValidation", false);
  for (QPushButton* b : {aceptar_, cancelar_}) {
    b->setAutoDefault(false);
    b->setMinimumSize(px(kBotonW), px(kBotonH));
    botones->addWidget(b);
  }
  // Accept joins the tab order once the user reaches a field.
  aceptar_->setFocusPolicy(Qt::ClickFocus);
  raiz->addLayout(botones);
  filtro_ = new FiltroCampos(this);
  connect(aceptar_, &QPushButton::clicked, this, [this] { Aceptar(); });
  connect(cancelar_, &QPushButton::clicked, this, [this] {
    seAcepto_ = false;
    reject();
  });
}

frmDescriptorServicio::~frmDescriptorServicio() = default;

void frmDescriptorServicio::crecer(const QWidget* w) {
  derecha_ = qMax(derecha_, w->x() + w->width());
  abajo_ = qMax(abajo_, w->y() + w->height());
}

void frmDescriptorServicio::colocar(Campo& c) {
  const CampoMascaraServicio& d = c.datos;
  const int x = px(d.cX + kMargen), y = px(d.cY + kMargen);
  if (d.TipoCampo == CampoMascaraServicio::kCasilla) {
    auto* k = new QCheckBox(d.Caption, lienzo_);
    k->setObjectName(QStringLiteral("chk%1").arg(d.idCampo));
    k->setGeometry(x, y, px(d.cW > 0 ? d.cW : kChkW), px(d.cH > 0 ? d.cH : kChkH));
    c.control = k;
  } else {
    auto* l = new QLabel(d.Caption + u':', lienzo_);
    l->setObjectName(QStringLiteral("lbl%1").arg(d.idCampo));
    l->setGeometry(x, y + px(kHueco), px(kLblW), px(kLblH));
    c.etiqueta = l;
    const int xi = x + px(kLblW + kHueco);
    if (d.TipoCampo == CampoMascaraServicio::kMarca) {
      auto* m = new QComboBox(lienzo_);
      m->setObjectName(QStringLiteral("cmb%1").arg(d.idCampo));
      if (!marcasLeidas_) {
        marcas_ = AlmacenMascarasServicio(db_).Marcas();
        marcasLeidas_ = true;
      }
      m->addItems(marcas_);
      m->setCurrentIndex(marcas_.indexOf(kDEF));
      m->setGeometry(xi, y, px(d.cW > 0 ? d.cW : kCmbW), px(d.cH > 0 ? d.cH : kCmbH));
      c.control = m;
    } else {
      auto* t = new QLineEdit(lienzo_);
      t->setObjectName(QStringLiteral("txt%1").arg(d.idCampo));
      if (d.LongitudCampo > 0) t->setMaxLength(d.LongitudCampo);
      t->setGeometry(xi, y, px(d.cW > 0 ? d.cW : kTxtW), px(d.cH > 0 ? d.cH : kTxtH));
      filtro_->resaltarAlEntrar(t);
      filtro_->alValidar(t, [t](QWidget*, bool&) { t->setText(t->text().trimmed()); });
      c.control = t;
      if (d.TipoCampo == CampoMascaraServicio::kIMEI) {
        auto* b = new QPushButton(QStringLiteral("Consultar"), lienzo_);
        b->setObjectName(QStringLiteral("bConsultarIMEI%1").arg(d.idCampo));
        b->setAutoDefault(false);
        b->setGeometry(t->x() + t->width() + px(kHueco), t->y(), px(kImeiW), px(kImeiH));
        connect(b, &QPushButton::clicked, this, [this, t] { ConsultarIMEI(t); });
        c.imei = b;
        // The canvas keeps the button inside it, or its right edge would cut it.
        crecer(b);
      }
    }
  }
  c.control->installEventFilter(this);
  crecer(c.control);
}

bool frmDescriptorServicio::CargarMascara(const QString& idMascara) {
  idMascara_ = idMascara.trimmed();
  QString descripcion;
  QList<CampoMascaraServicio> campos;
  const bool leido = AlmacenMascarasServicio(db_).Campos(idMascara_, descripcion, campos);
  if (!descripcion.isEmpty()) setWindowTitle(descripcion);
  // Layout and result both follow the field numbers.
  for (const CampoMascaraServicio& d : campos) {
    Campo c;
    c.datos = d;
    if (d.TieneControl()) colocar(c);
    campos_ << c;
  }
  // Room for the right and bottom margins; the window never grows past the
  // screen: the scroll area takes the rest.
  lienzo_->setFixedSize(qMax(derecha_ + px(kMargen), 2 * px(kBotonW) + px(kHueco)), abajo_ + px(kMargen));
  QSize deseado(lienzo_->width() + 24, lienzo_->height() + px(kBotonH) + 36);
  if (const QScreen* pantalla = screen() ? screen() : QGuiApplication::primaryScreen())
    deseado = deseado.boundedTo(pantalla->availableSize() * 9 / 10);
  resize(deseado);
  return leido;
}

void frmDescriptorServicio::CargarInfoSerial(const QString& serial) {
  const QStringList v = AlmacenMascarasServicio(db_).ValoresSerial(serial);
  if (v.isEmpty()) return;
  for (int i = 0; i < qMin(5, int(campos_.size())); ++i) {
    const Campo& c = campos_[i];
    if (c.datos.TipoCampo != CampoMascaraServicio::kTexto && c.datos.TipoCampo != CampoMascaraServicio::kIMEI) continue;
    if (auto* t = qobject_cast<QLineEdit*>(c.control)) t->setText(v.value(i));
  }
}

QString frmDescriptorServicio::CadenaResultanteValor(QStringList& Valores, qint32& NumeroValores) {
  QList<CampoMascaraServicio> campos;
  QHash<qint32, DescriptorServicio::ValorControl> controles;
  for (const Campo& c : campos_) {
    campos << c.datos;
    if (!c.control) continue;
    DescriptorServicio::ValorControl v;
    if (auto* k = qobject_cast<QCheckBox*>(c.control)) {
      v.casilla = true;
      v.marcada = k->isChecked();
    } else if (auto* m = qobject_cast<QComboBox*>(c.control)) {
      v.texto = m->currentIndex() < 0 ? QString() : m->currentText();
    } else if (auto* t = qobject_cast<QLineEdit*>(c.control)) {
      v.texto = t->text().trimmed();
    }
    controles.insert(c.datos.idCampo, v);
  }
  return DescriptorServicio::CadenaResultanteValor(campos, controles, Valores, NumeroValores, aux01_);
}

void frmDescriptorServicio::avisar(QWidget* caja, const QString& texto, const QString& titulo) {
  ultimoAviso_ = texto;
  BalonesEdicion::XP_MessageBoxBalon(caja, texto, titulo, 48);
}

bool frmDescriptorServicio::Aceptar() {
  for (const Campo& c : campos_) {
    auto* t = qobject_cast<QLineEdit*>(c.control);
    if (!t) continue;
    t->setText(t->text().trimmed());
    if (!c.datos.CampoRequerido || !t->text().isEmpty()) continue;
    scroll_->ensureWidgetVisible(t);
    t->setFocus(Qt::OtherFocusReason);
    avisar(t, DescriptorServicio::TextoRequerido(c.etiqueta ? c.etiqueta->text() : QString()),
           QStringLiteral("Error de validación"));
    return false;
  }
  seAcepto_ = true;
  accept();
  return true;
}

void frmDescriptorServicio::ConsultarIMEI(QLineEdit* caja) {
  const QString imei = caja->text().trimmed();
  if (imei.isEmpty()) {
    avisar(caja, QStringLiteral("Favor Introduzca un IMEI Válido"), QStringLiteral("Error de Validación"));
    return;
  }
  // The check only informs: the field keeps what was typed.
  Servicio<ServiciosVentanasModulos>()->VerificarIMEI(this, imei);
}

QWidget* frmDescriptorServicio::Control(qint32 idCampo) const {
  for (const Campo& c : campos_)
    if (c.datos.idCampo == idCampo) return c.control;
  return nullptr;
}

QLabel* frmDescriptorServicio::Etiqueta(qint32 idCampo) const {
  for (const Campo& c : campos_)
    if (c.datos.idCampo == idCampo) return c.etiqueta;
  return nullptr;
}

QPushButton* frmDescriptorServicio::BotonIMEI(qint32 idCampo) const {
  for (const Campo& c : campos_)
    if (c.datos.idCampo == idCampo) return c.imei;
  return nullptr;
}

bool frmDescriptorServicio::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::FocusIn) {
    aceptar_->setFocusPolicy(Qt::StrongFocus);
  } else if (evento->type() == QEvent::KeyPress) {
    const auto* k = static_cast<QKeyEvent*>(evento);
    if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && k->modifiers() == Qt::NoModifier) {
      if (auto* w = qobject_cast<QWidget*>(objeto)) {
        if (filtro_->validar(w)) focusNextChild();
        return true;
      }
    }
  }
  return QDialog::eventFilter(objeto, evento);
}

void frmDescriptorServicio::closeEvent(QCloseEvent* e) {
  seAcepto_ = false;
  VentanasFicha::FichaYaAbierta(this, e);
}
