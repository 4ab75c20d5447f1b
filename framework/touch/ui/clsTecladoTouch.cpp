/*
 * Builds and places the keys, tracks the field they type into and turns a press into key events
 * for it. Preparar creates the keys and makes room in the dialog. From then on RegistrarFoco,
 * called by the dialog or by the event filter for controls given to Servir, sets the current
 * field. A click runs EventoPulsacion, which handles the sign and clear keys itself and passes the
 * rest to enviarTecla. Sizes are planned in twips and converted to pixels when a widget is placed.
 */
#include "touch/ui/clsTecladoTouch.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

#include "diseno/ConversionTwips.h"
#include "entorno/RegionalVelmora.h"
#include "touch/DisenoTecladoTouch.h"
#include "touch/TeclasTouch.h"
#include "ui/CamposFormulario.h"

namespace {
int px(int twips) { return ConversionTwips::APixeles(twips); }
QRect px(const QRect& twips) { return QRect(px(twips.x()), px(twips.y()), px(twips.width()), px(twips.height())); }
int tw(int pixeles) { return ConversionTwips::ATwips(pixeles); }
QSize tw(const QSize& s) { return QSize(tw(s.width()), tw(s.height())); }
}  // namespace

clsTecladoTouch::clsTecladoTouch(QObject* parent) : QObject(parent) {}

clsTecladoTouch::~clsTecladoTouch() {
  // Destroyed controls have already left the hash through the connection made in Servir, so the
  // keys found here are live objects.
  for (auto it = servidos_.cbegin(); it != servidos_.cend(); ++it) it.key()->removeEventFilter(this);
  if (dialogo_) dialogo_->removeEventFilter(this);
}

QPushButton* clsTecladoTouch::bTeclado(int indice) const {
  if (indice < 0 || indice >= teclas_.size()) return nullptr;
  return teclas_[indice];
}

void clsTecladoTouch::Preparar(QWidget* dialogo, bool vNumerico, QWidget* sStatusBar) {
  // The first dialog stays bound; a later call with another one is ignored.
  if (!dialogo || dialogo_) return;
  dialogo_ = dialogo;
  numerico_ = vNumerico;
  barraEstado_ = vNumerico ? nullptr : sStatusBar;
  pbTeclado_ = dialogo->findChild<QWidget*>(QStringLiteral("pbTeclado"));
  if (!pbTeclado_) {
    pbTeclado_ = new QWidget(dialogo);
    pbTeclado_->setObjectName(QStringLiteral("pbTeclado"));
  }
  crearTeclas();

  const QSize cliente = tw(dialogo->size());
  const DisenoTecladoTouch::Resultado r =
      numerico_ ? DisenoTecladoTouch::Numerico(cliente)
                : DisenoTecladoTouch::Alfanumerico(cliente, barraEstado_ ? tw(barraEstado_->height()) : 0);
  const QSize nuevo(px(r.cliente.width()), px(r.cliente.height()));
  if (QLayout* l = dialogo->layout()) {
    // A dialog laid out by Qt gives the keyboard a margin of its layout, so
    // its content never runs under the keys however the dialog is sized.
    QMargins m = l->contentsMargins();
    if (numerico_) {
      // The reserve is wider than the pad by kMargen. Since ubicar puts the pad's left edge at the
      // dialog's width minus the reserve, that margin remains free at its right.
      reserva_ = px(TeclasTouch::kAnchoNumerico + DisenoTecladoTouch::kMargen);
      m.setRight(m.right() + reserva_);
      dialogo->setMinimumHeight(
          std::max(dialogo->minimumHeight(), px(TeclasTouch::kAltoNumerico + 2 * DisenoTecladoTouch::kMargen)));
    } else {
      reserva_ = px(TeclasTouch::kAltoAlfanumerico + DisenoTecladoTouch::kMargen);
      m.setBottom(m.bottom() + reserva_);
      dialogo->setMinimumWidth(
          std::max(dialogo->minimumWidth(), px(TeclasTouch::kAnchoAlfanumerico + 2 * DisenoTecladoTouch::kMargen)));
    }
    l->setContentsMargins(m);
    // A size the dialog was given by its code grows with it; otherwise the
    // layout's own size, margin included, applies when it is shown.
    if (dialogo->testAttribute(Qt::WA_Resized)) dialogo->resize(nuevo);
  } else {
    // Without a layout the reserve is the growth itself, so it has to be worked out before the
    // resize: a dialog 800 pixels wide that becomes 1040 reserves 240.
    reserva_ = numerico_ ? nuevo.width() - dialogo->width() : nuevo.height() - dialogo->height();
    dialogo->resize(nuevo);
  }
  // The resize above may already have been delivered without this filter, so the first placement
  // is made by hand; later ones follow the dialog's resize events.
  dialogo->installEventFilter(this);
  ubicar();
  if (!numerico_ && dialogo->isWindow()) {
    if (QScreen* pantalla = dialogo->screen())
      dialogo->move(DisenoTecladoTouch::Centrada(pantalla->geometry().size(), dialogo->frameGeometry().size()));
  }
  pbTeclado_->setVisible(true);
  // From here on RegistrarFoco tracks fields instead of just highlighting them.
  habilitado_ = true;
}

void clsTecladoTouch::crearTeclas() {
  const QList<TeclasTouch::Tecla> tabla =
      numerico_ ? TeclasTouch::Numerico(QString(RegionalVelmora::separadorDecimal())) : TeclasTouch::Alfanumerico();
  // A key's position in the table is its index for bTeclado and EventoPulsacion too, so table and
  // list must keep the same order.
  for (int i = 0; i < tabla.size(); ++i) {
    const TeclasTouch::Tecla& t = tabla[i];
    auto* b = new QPushButton(t.caption, pbTeclado_);
    b->setObjectName(QStringLiteral("bTeclado_%1").arg(i));
    b->setProperty("Tag", t.tag);
    // A key never takes the focus from the field it types into, and never
    // makes the field run its leave check.
    b->setFocusPolicy(Qt::NoFocus);
    // Push buttons in a QDialog are auto-default unless told otherwise, and one of them could then
    // take the Enter meant for the dialog's default button.
    b->setAutoDefault(false);
    b->setProperty("CausesValidation", false);
    b->setGeometry(px(t.twips));
    QFont f = b->font();
    f.setBold(true);
    f.setPointSize(14);
    b->setFont(f);
    // Keys start disabled: there is no field to type into until one is registered.
    b->setEnabled(false);
    connect(b, &QPushButton::clicked, this, [this, i] { EventoPulsacion(static_cast<qint16>(i)); });
    teclas_.append(b);
  }
  const int w = numerico_ ? TeclasTouch::kAnchoNumerico : TeclasTouch::kAnchoAlfanumerico;
  const int h = numerico_ ? TeclasTouch::kAltoNumerico : TeclasTouch::kAltoAlfanumerico;
  pbTeclado_->resize(px(w), px(h));
}

void clsTecladoTouch::ubicar() {
  if (!dialogo_ || !pbTeclado_) return;
  const QSize d = dialogo_->size();
  if (numerico_) {
    pbTeclado_->move(d.width() - reserva_, px(DisenoTecladoTouch::kMargen));
    return;
  }
  // With a layout the status bar is the layout's to place, so it counts for nothing here. Without
  // one, a dialog 600 high with a reserve of 200 and a bar of 20 puts the keys at 380 and the bar
  // at 580.
  const int alto = dialogo_->layout() || !barraEstado_ ? 0 : barraEstado_->height();
  const int base = d.height() - reserva_;
  pbTeclado_->move((d.width() - pbTeclado_->width()) / 2, base - alto);
  if (barraEstado_ && !dialogo_->layout()) barraEstado_->move(barraEstado_->x(), d.height() - alto);
}

bool clsTecladoTouch::RegistrarFoco(QWidget* control, qint32 TipoControl, bool Activar) {
  if (!control) return false;
  if (!habilitado_) {
    CamposFormulario::TextBoxResaltar(control);
    return true;
  }
  // enviarTecla gives the focus back to the field, which can lead here again in the middle of
  // typing. Returning before the state below is reset keeps reemplazarAlPulsar_ off; otherwise a
  // second digit would wipe out the first.
  if (control == campo_) {
    // Back from a key: a drop-down combo keeps typing at the end of its text.
    if (auto* c = qobject_cast<QComboBox*>(control); c && c->isEditable() && c->lineEdit()) {
      c->lineEdit()->deselect();
      c->lineEdit()->setCursorPosition(c->lineEdit()->text().size());
    }
    return false;
  }
  // Has to run before campo_ and tipoCampo_ change, because it formats the old field according to
  // its own type.
  FiniquitarFocoAnterior();
  campo_ = control;
  tipoCampo_ = TipoControl;
  // The first character typed replaces what the field holds: pressing 5 over 120 leaves 5.
  reemplazarAlPulsar_ = true;
  teclaPulsada_ = false;
  Enabled(Activar);
  return true;
}

void clsTecladoTouch::FiniquitarFocoAnterior() {
  if (!campo_) return;
  if (tipoCampo_ == kMoneda) CamposFormulario::CampoMonedaLostFocus(campo_);
  teclaPulsada_ = false;
  campo_ = nullptr;
}

void clsTecladoTouch::Enabled(bool v) {
  if (teclas_.isEmpty() || !teclas_.front()) return;
  // The first key stands for the whole set, so asking for the state it already has costs nothing.
  // The negation binds before the comparison: it is "enabled" that is compared with v.
  if (!teclas_.front()->testAttribute(Qt::WA_Disabled) == v) return;
  for (const QPointer<QPushButton>& b : teclas_)
    if (b) b->setEnabled(v);
}

void clsTecladoTouch::EventoPulsacion(qint16 Index) {
  QPushButton* tecla = bTeclado(Index);
  if (!tecla || !campo_ || !campo_->isVisible() || !campo_->isEnabled()) return;
  const QString tag = tecla->property("Tag").toString();
  // The sign and clear keys return before the flags below, so they neither use up the pending
  // replacement nor count as typing for LostFocusOK.
  if (tag == TeclasTouch::kSigno) {
    if (invertirSigno_ && tipoCampo_ != kOtro)
      CamposFormulario::ponerTexto(campo_, TeclasTouch::InvertirSigno(CamposFormulario::textoDe(campo_)));
    // Emitted whether or not the text was inverted, and after the change, so a directly connected
    // slot reads the new text.
    emit TeclaSignoPulsada();
    return;
  }
  if (tag == TeclasTouch::kBorrar) {
    CamposFormulario::ponerTexto(campo_, QString());
    campo_->setFocus(Qt::OtherFocusReason);
    return;
  }
  // A special key keeps the text but still uses up the replacement. With 120 in the field, nothing
  // selected and the caret at the end, backspace gives 12 and a following 5 gives 125.
  if (reemplazarAlPulsar_) {
    if (!TeclasTouch::EsTeclaEspecial(tag)) CamposFormulario::ponerTexto(campo_, QString());
    reemplazarAlPulsar_ = false;
  }
  enviarTecla(tag);
  teclaPulsada_ = true;
}

void clsTecladoTouch::enviarTecla(const QString& tag) {
  const std::optional<TeclasTouch::Pulsacion> p = TeclasTouch::PulsacionDe(tag);
  if (!p || !campo_) return;
  // Held in a local because setFocus runs focus handlers, and one of them may register another
  // field.
  QWidget* campo = campo_;
  campo->setFocus(Qt::OtherFocusReason);
  // The editor that has the focus inside the control (a combo's or a spin
  // box's line edit) when the window is active; the control itself when not.
  QWidget* destino = campo;
  if (QWidget* f = QApplication::focusWidget(); f && (f == campo || campo->isAncestorOf(f))) destino = f;
  const auto modificadores = Qt::NoModifier;
  // The event queue takes ownership of posted events, so they are created on the heap and not
  // deleted here.
  QCoreApplication::postEvent(destino, new QKeyEvent(QEvent::KeyPress, p->tecla, modificadores, p->texto));
  QCoreApplication::postEvent(destino, new QKeyEvent(QEvent::KeyRelease, p->tecla, modificadores, p->texto));
  // Delivered before the press returns: the caller sees the field as typed.
  QCoreApplication::sendPostedEvents(destino, 0);
}

void clsTecladoTouch::AlinearBotones(const QList<QAbstractButton*>& Botones) {
  const int unidad = numerico_ ? TeclasTouch::kUnidadNumerico : TeclasTouch::kUnidadAlfanumerico;
  const QSize boton(TeclasTouch::kAnchoBotonDialogo, unidad);
  QList<QRect> lugares;
  // When the dialog has a layout the list stays empty, and the buttons below get a minimum size
  // instead of a position, leaving the placing to the layout.
  if (dialogo_ && pbTeclado_ && !dialogo_->layout())
    lugares = DisenoTecladoTouch::BotonesDialogo(static_cast<int>(Botones.size()), boton, tw(pbTeclado_->x()),
                                                 tw(dialogo_->height()));
  for (int i = 0; i < Botones.size(); ++i) {
    QAbstractButton* b = Botones[i];
    // A null entry still uses up its index, so its place stays as a gap in the row.
    if (!b) continue;
    QFont f = b->font();
    f.setPointSize(12);
    b->setFont(f);
    if (i < lugares.size())
      b->setGeometry(px(lugares[i]));
    else
      b->setMinimumSize(px(boton.width()), px(boton.height()));
  }
}

void clsTecladoTouch::Servir(QWidget* control, qint32 TipoControl, bool Activar,
                             std::function<void(bool)> alRecibirFoco) {
  if (!control) return;
  // Serving a control again just replaces its settings; the check avoids a second connection to
  // destroyed.
  if (!servidos_.contains(control)) {
    control->installEventFilter(this);
    connect(control, &QObject::destroyed, this, [this](QObject* o) { servidos_.remove(o); });
  }
  servidos_[control] = {TipoControl, Activar, std::move(alRecibirFoco)};
}

bool clsTecladoTouch::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == dialogo_ && evento->type() == QEvent::Resize) {
    ubicar();
  } else if (evento->type() == QEvent::FocusIn) {
    const auto it = servidos_.constFind(objeto);
    if (it != servidos_.cend()) {
      // Copied, since the registration or the callback may call Servir, and a change to the hash
      // can invalidate the iterator.
      const Servido s = it.value();
      const bool nuevo = RegistrarFoco(static_cast<QWidget*>(objeto), s.tipo, s.activar);
      if (s.alRecibirFoco) s.alRecibirFoco(nuevo);
    }
  }
  // Events are observed and not consumed: the control still handles its own focus-in, after the
  // registration above.
  return false;
}
