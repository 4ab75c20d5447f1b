/*
 * Sorts key presses into reader bursts and ordinary typing. eventFilter hands each new press to
 * tomarTecla, which either lets it pass or holds it in retenidas_, with its text added to
 * lectura_. A burst ends by a key or by the timer through Revisar, and then goes whole to a reader
 * (entregar, then descartar) or back to the widgets (reenviar). The held keys, the text, the type
 * and the timer describe one burst, so they are cleared together.
 */
#include "cuna/ui/FiltroCunaTeclado.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <memory>

#include "archivos/FileTool.h"
#include "opos/LectorOPOS.h"
#include "registro/ZelC_FuncionesRegistro.h"

namespace {

// No reading of a card (three tracks) or barcode is longer; a burst that
// runs on is someone holding a key down.
constexpr qsizetype kLargoMaximo = 400;

bool EsCentinela(const QString& texto) { return texto == u"%" || texto == u";"; }

}  // namespace

FiltroCunaTeclado::FiltroCunaTeclado(Reloj reloj, QObject* padre) : QObject(padre), reloj_(std::move(reloj)) {
  if (!reloj_) {
    // std::function must be copyable, so the copies of the clock share one running timer.
    auto cronometro = std::make_shared<QElapsedTimer>();
    cronometro->start();
    reloj_ = [cronometro] { return cronometro->elapsed(); };
  }
  temporizador_.setSingleShot(true);
  connect(&temporizador_, &QTimer::timeout, this, &FiltroCunaTeclado::Revisar);
}

FiltroCunaTeclado::~FiltroCunaTeclado() = default;

void FiltroCunaTeclado::AgregarLector(LectorOPOS* lector) {
  if (lector && std::find(lectores_.begin(), lectores_.end(), lector) == lectores_.end()) lectores_.push_back(lector);
}

void FiltroCunaTeclado::QuitarLector(LectorOPOS* lector) {
  lectores_.erase(std::remove(lectores_.begin(), lectores_.end(), lector), lectores_.end());
}

const QString FiltroCunaTeclado::kValorIntervalo = QStringLiteral("IntervaloTeclasMs");

int FiltroCunaTeclado::IntervaloConfigurado() {
  QVariant v;
  ZelC_FuncionesRegistro::LeerValor(FileTool::kCompaniaPredeterminada, QStringLiteral("Velmora"), QString(),
                                    kValorIntervalo, v, eNumerico, kIntervaloTeclasMs, HKEY_LOCAL_MACHINE, true);
  bool ok = false;
  const int ms = v.toInt(&ok);
  // With a default of 50, a value of 0, 1500 or one that is not a number gives 50, while 1 and
  // 1000 are accepted.
  return ok && ms >= 1 && ms <= 1000 ? ms : kIntervaloTeclasMs;
}

void FiltroCunaTeclado::setIntervaloTeclasMs(int ms) { intervaloMs_ = ms < 1 ? kIntervaloTeclasMs : ms; }

// Asked again for every key and every delivery, so a reader that stops taking keys is passed over
// without being removed from the list.
LectorOPOS* FiltroCunaTeclado::lectorDe(int clase) const {
  for (LectorOPOS* l : lectores_)
    if (l->Clase() == clase && l->TomaTeclado()) return l;
  return nullptr;
}

bool FiltroCunaTeclado::eventFilter(QObject* objeto, QEvent* evento) {
  if (reenviando_ || evento->type() != QEvent::KeyPress || !objeto->isWidgetType()) return false;
  auto* widget = static_cast<QWidget*>(objeto);
  // isAncestorOf counts the widget itself: a new key to the same widget
  // may well reuse the last one's address.
  if (evento == pasada_ && pasadaA_ && pasadaA_ != objeto && pasadaA_->isWidgetType() &&
      widget->isAncestorOf(static_cast<QWidget*>(pasadaA_.data())))
    return false;
  if (tomarTecla(widget, *static_cast<QKeyEvent*>(evento))) return true;
  // Kept only to compare addresses; the event is gone after its dispatch and must not be
  // dereferenced.
  pasada_ = evento;
  pasadaA_ = objeto;
  return false;
}

// At least three characters means a sentinel, some data and the end mark: "%A?" is whole, "%?" is
// not.
bool FiltroCunaTeclado::tarjetaCompleta() const {
  return tipo_ == Tipo::Tarjeta && lectura_.size() >= 3 && lectura_.endsWith(u'?');
}

void FiltroCunaTeclado::comenzar(QWidget* destino, const QKeyEvent& tecla, const QString& texto, Tipo tipo) {
  tipo_ = tipo;
  lectura_ = texto;
  destino_ = destino;
  retenidas_.push_back({tecla.key(), tecla.modifiers(), texto});
}

bool FiltroCunaTeclado::tomarTecla(QWidget* destino, const QKeyEvent& tecla) {
  const qint64 ahora = reloj_();
  // The burst being held stopped before this key: it ends here.
  if (!retenidas_.empty() && ahora - ultima_ > intervaloMs_) Revisar();

  LectorOPOS* msr = lectorDe(LectorOPOS::kClaseMSR);
  LectorOPOS* scanner = lectorDe(LectorOPOS::kClaseScanner);
  if (!msr && !scanner) {
    // The readers went away in the middle of a burst: what is held goes out first, so the field
    // gets the keys in typed order.
    if (!retenidas_.empty()) reenviar();
    return false;
  }

  const bool enter = tecla.key() == Qt::Key_Return || tecla.key() == Qt::Key_Enter;
  const QString texto = tecla.text();
  // Shift is not excluded, since capitals and "%" may need it; Ctrl, Alt and Meta combinations are
  // shortcuts and belong to no reading.
  const bool imprimible = !enter && texto.size() == 1 && texto.front().isPrint() &&
                          !(tecla.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));

  if (retenidas_.empty()) {
    if (!imprimible) return false;
    // Without a card reader, "%" and ";" are plain characters that may start a barcode.
    if (EsCentinela(texto) && msr) comenzar(destino, tecla, texto, Tipo::Tarjeta);
    else if (scanner) comenzar(destino, tecla, texto, Tipo::Codigo);
    else return false;
  } else if (enter) {
    // An unfinished swipe ended by Enter is offered to the scanner. If the reader refuses, the
    // held keys are replayed and Enter itself passes on after them.
    const bool tarjeta = tarjetaCompleta();
    if (entregar(tarjeta ? LectorOPOS::kClaseMSR : LectorOPOS::kClaseScanner, lectura_ + u'\r')) {
      descartar();
      return true;
    }
    reenviar();
    return false;
  } else if (!imprimible || lectura_.size() >= kLargoMaximo) {
    reenviar();
    return false;
  } else if (tipo_ == Tipo::Tarjeta && lectura_.endsWith(u'?') && texto != u";") {
    // After a track only the next track or Enter may come: the swipe is
    // whole, and this key starts anew.
    if (tarjetaCompleta() && entregar(LectorOPOS::kClaseMSR, lectura_ + u'\r')) descartar();
    else reenviar();
    // Both branches above leave nothing held, so this second call treats the key as the first of a
    // burst and goes no deeper.
    return tomarTecla(destino, tecla);
  } else if (tipo_ == Tipo::Codigo && EsCentinela(texto) && msr) {
    // A swipe right after some typing: the typing is the field's, the swipe
    // the reader's.
    reenviar();
    comenzar(destino, tecla, texto, Tipo::Tarjeta);
  } else {
    lectura_ += texto;
    retenidas_.push_back({tecla.key(), tecla.modifiers(), texto});
  }
  ultima_ = ahora;
  // Armed once a burst: when it fires early, Revisar arms it again for
  // what is left of the last key's interval.
  if (!temporizador_.isActive()) temporizador_.start(intervaloMs_ + 1);
  return true;
}

// With an interval of 50 and keys at 0 and 40, the timer set for 51 finds only 11 ms gone and
// waits 40 more; at 91 the gap is 51 and the burst ends.
void FiltroCunaTeclado::Revisar() {
  if (retenidas_.empty()) return;
  const qint64 pasado = reloj_() - ultima_;
  if (pasado <= intervaloMs_) {
    temporizador_.start(static_cast<int>(intervaloMs_ - pasado) + 1);
    return;
  }
  if (tarjetaCompleta() && entregar(LectorOPOS::kClaseMSR, lectura_ + u'\r')) descartar();
  else reenviar();
}

bool FiltroCunaTeclado::entregar(int clase, const QString& lectura) {
  LectorOPOS* lector = lectorDe(clase);
  return lector && lector->EntradaTeclado(lectura);
}

void FiltroCunaTeclado::descartar() {
  retenidas_.clear();
  lectura_.clear();
  destino_.clear();
  tipo_ = Tipo::Ninguna;
  temporizador_.stop();
}

// The burst's state is emptied before anything is sent, because the widgets' handlers run inside
// sendEvent and must not find it half used. reenviando_ lets the replayed keys through
// eventFilter, which would otherwise hold them again.
void FiltroCunaTeclado::reenviar() {
  std::vector<Tecla> teclas;
  teclas.swap(retenidas_);
  const QPointer<QWidget> destino = destino_;
  descartar();
  reenviando_ = true;
  for (const Tecla& t : teclas) {
    // The focus is looked up for each key, since handling one may move it or destroy a widget;
    // destino then reads as null and the key is dropped.
    QWidget* w = QApplication::focusWidget();
    if (!w) w = destino;
    if (!w) continue;
    QKeyEvent pulsada(QEvent::KeyPress, t.tecla, t.modificadores, t.texto);
    QCoreApplication::sendEvent(w, &pulsada);
    QKeyEvent soltada(QEvent::KeyRelease, t.tecla, t.modificadores, t.texto);
    QCoreApplication::sendEvent(w, &soltada);
  }
  reenviando_ = false;
}
