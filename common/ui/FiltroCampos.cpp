#include "ui/FiltroCampos.h"

#include "campos/ReglasCampos.h"
#include "ui/CamposFormulario.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

namespace {

// Installed on the application only between a refused click's press and its
// release: Qt moves the focus before the press reaches the control, so the
// press itself has to be stopped on its way.
class TragaClics : public QObject {
 public:
  using QObject::QObject;
  void armar() {
    if (armado_) return;
    armado_ = true;
    presionTragada_ = false;
    qApp->installEventFilter(this);
    // The press that moved the focus is delivered right after the focus
    // change, within the same event; a focus change by the wheel brings no
    // press, and must not leave the next click to be swallowed.
    QTimer::singleShot(0, this, [this] {
      if (!presionTragada_) desarmar();
    });
  }

 protected:
  bool eventFilter(QObject* objeto, QEvent* e) override {
    if (!armado_ || !objeto->isWidgetType()) return false;
    switch (e->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
        presionTragada_ = true;
        return true;
      case QEvent::MouseButtonRelease:
        desarmar();
        return true;
      default:
        return false;
    }
  }

 private:
  void desarmar() {
    if (!armado_) return;
    armado_ = false;
    qApp->removeEventFilter(this);
  }
  bool armado_ = false;
  bool presionTragada_ = false;
};

bool esSalidaDeVentana(Qt::FocusReason r) {
  return r == Qt::ActiveWindowFocusReason || r == Qt::PopupFocusReason || r == Qt::MenuBarFocusReason;
}

// A control (or the control it belongs to) that takes the focus without
// validating the box it comes from, as a Cancel button does.
bool noCausaValidacion(QWidget* w) {
  for (; w; w = w->parentWidget()) {
    const QVariant v = w->property("CausesValidation");
    if (v.isValid() && !v.toBool()) return true;
    if (w->isWindow()) break;
  }
  return false;
}

}  // namespace

FiltroCampos::FiltroCampos(QObject* parent) : FiltroCampos(AjustesCampos::regionales(), parent) {}

FiltroCampos::FiltroCampos(const AjustesCampos& ajustes, QObject* parent)
    : QObject(parent), ajustes_(ajustes), tragaClics_(new TragaClics(this)) {}

FiltroCampos::~FiltroCampos() = default;

FiltroCampos::Campo& FiltroCampos::registrar(QWidget* caja, Tipo tipo) {
  auto it = campos_.find(caja);
  if (it == campos_.end()) {
    auto c = std::make_shared<Campo>();
    QLineEdit* editor = CamposFormulario::editorDe(caja);
    c->dentro = caja->hasFocus() || (editor && editor->hasFocus());
    c->clase = caja->metaObject();
    it = campos_.insert(caja, c);
    caja->installEventFilter(this);
    receptores_.insert(caja, caja);
    connect(caja, &QObject::destroyed, this, &FiltroCampos::olvidar);
    if (editor && editor != caja) {
      editor->installEventFilter(this);
      receptores_.insert(editor, caja);
      connect(editor, &QObject::destroyed, this, &FiltroCampos::olvidar);
    }
    if (editor) connect(editor, &QLineEdit::textEdited, this, [this, caja] { emit modificado(caja); });
  }
  if (tipo != Tipo::Libre) it.value()->tipo = tipo;
  return *it.value();
}

void FiltroCampos::olvidar(QObject* objeto) {
  campos_.remove(static_cast<QWidget*>(objeto));
  receptores_.remove(objeto);
  for (auto it = receptores_.begin(); it != receptores_.end();)
    it = it.value() == objeto ? receptores_.erase(it) : std::next(it);
}

void FiltroCampos::quitar(QWidget* caja) {
  if (!campos_.contains(caja)) return;
  for (auto it = receptores_.begin(); it != receptores_.end();) {
    if (it.value() == caja) {
      it.key()->removeEventFilter(this);
      disconnect(it.key(), nullptr, this, nullptr);
      it = receptores_.erase(it);
    } else {
      ++it;
    }
  }
  campos_.remove(caja);
}

void FiltroCampos::moneda(QWidget* caja, int decimales) {
  if (!caja) return;
  Campo& c = registrar(caja, Tipo::Moneda);
  CamposFormulario::FormatoCampoMoneda(caja, static_cast<qint16>(decimales));
  if (c.dentro) CamposFormulario::CampoMonedaGotFocus(ajustes_, caja);
  else CamposFormulario::CampoMonedaLostFocus(caja);
}

void FiltroCampos::limitesMoneda(QWidget* caja, bool usarLI, const Monto& li, bool usarLS, const Monto& ls) {
  if (!caja) return;
  const bool nueva = !campos_.contains(caja);
  Campo& c = registrar(caja, Tipo::Moneda);
  c.usarLI = usarLI;
  c.li = li;
  c.usarLS = usarLS;
  c.ls = ls;
  if (nueva) moneda(caja);
}

void FiltroCampos::numero(QWidget* caja, const QVariant& li, const QVariant& ls, bool permitirNegativo) {
  if (!caja) return;
  Campo& c = registrar(caja, Tipo::Numero);
  c.liNumero = li;
  c.lsNumero = ls;
  c.permitirNegativo = permitirNegativo;
}

void FiltroCampos::email(QWidget* caja) {
  if (caja) registrar(caja, Tipo::Email);
}

void FiltroCampos::codigo(QWidget* caja, int longitud) {
  if (caja) registrar(caja, Tipo::Codigo).longitud = longitud;
}

void FiltroCampos::resaltarAlEntrar(QWidget* caja, bool resaltar) {
  if (caja) registrar(caja, Tipo::Libre).resaltar = resaltar;
}

void FiltroCampos::alValidar(QWidget* caja, Validacion validacion) {
  if (caja) registrar(caja, Tipo::Libre).validacion = std::move(validacion);
}

bool FiltroCampos::validar(QWidget* caja) {
  const auto c = campos_.value(caja);
  if (!c) return true;
  bool cancelar = false;
  switch (c->tipo) {
    case Tipo::Moneda:
      CamposFormulario::CampoMonedaValidate(ajustes_, caja, cancelar, c->usarLI, c->li, c->usarLS, c->ls);
      break;
    case Tipo::Numero:
      CamposFormulario::CampoNumeroValidate(caja, cancelar, c->liNumero, c->lsNumero);
      break;
    case Tipo::Email:
      CamposFormulario::CampoEmailValidate(caja, cancelar);
      break;
    case Tipo::Codigo:
    case Tipo::Libre:
      break;
  }
  if (!cancelar && c->validacion) c->validacion(caja, cancelar);
  return !cancelar;
}

bool FiltroCampos::validarTodo(QWidget* ventana) {
  QList<QWidget*> cajas;
  if (ventana) {
    for (QWidget* w : ventana->findChildren<QWidget*>())
      if (campos_.contains(w)) cajas.append(w);
  } else {
    cajas = campos_.keys();
  }
  for (QWidget* w : cajas) {
    if (!w->isVisible() || !w->isEnabled()) continue;
    if (validar(w)) continue;
    saltarValidacion_ = true;
    w->setFocus(Qt::OtherFocusReason);
    saltarValidacion_ = false;
    return false;
  }
  return true;
}

void FiltroCampos::alEntrar(QWidget* caja, Campo& c) {
  // A box the focus is taken back into never really lost it.
  if (devolviendo_) return;
  // A box left for another window, when the focus came back elsewhere, is
  // left now: shown formatted, not validated.
  for (auto it = campos_.begin(); it != campos_.end(); ++it) {
    if (it.key() == caja || !it.value()->suspendido || it.key()->window() != caja->window()) continue;
    it.value()->suspendido = false;
    salida(it.key(), *it.value());
  }
  if (c.tipo == Tipo::Moneda) CamposFormulario::CampoMonedaGotFocus(ajustes_, caja);
  if (c.resaltar) QTimer::singleShot(0, caja, [caja] { CamposFormulario::TextBoxResaltar(caja); });
}

void FiltroCampos::salida(QWidget* caja, const Campo& c) {
  if (c.tipo == Tipo::Moneda) CamposFormulario::CampoMonedaLostFocus(caja);
  else if (c.tipo == Tipo::Codigo) CamposFormulario::AcomodarCodigo_STD(caja, c.longitud);
}

void FiltroCampos::alSalir(QWidget* caja, Campo& c, int razon) {
  const bool porRaton = razon == Qt::MouseFocusReason;
  QWidget* nuevo = QApplication::focusWidget();
  // A box that is hidden or disabled loses the focus without being left by
  // the user (a page switched, the box switched off): there is nowhere to
  // keep the focus.
  const bool alcanzable = caja->isVisible() && caja->isEnabled();
  const bool validarAhora = alcanzable && !devolviendo_ && !saltarValidacion_ && !noCausaValidacion(nuevo);
  if (validarAhora && !validar(caja)) {
    devolverFoco(caja, porRaton);
    return;
  }
  salida(caja, c);
}

void FiltroCampos::devolverFoco(QWidget* caja, bool porRaton) {
  if (porRaton) static_cast<TragaClics*>(tragaClics_)->armar();
  // Taken back while Qt is still moving the focus: the control that was
  // about to get it never receives it.
  devolviendo_ = true;
  caja->setFocus(Qt::OtherFocusReason);
  devolviendo_ = false;
}

bool FiltroCampos::alTeclear(QObject* receptor, QWidget* caja, Campo& c, QKeyEvent* e) {
  if (c.tipo != Tipo::Moneda && c.tipo != Tipo::Numero) return false;
  // Shortcuts (copy, paste, undo) are not typing.
  if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  int k = 0;
  switch (e->key()) {
    case Qt::Key_Backspace: k = ReglasCampos::kRetroceso; break;
    case Qt::Key_Return:
    case Qt::Key_Enter: k = ReglasCampos::kEnter; break;
    default: {
      const QString t = e->text();
      if (t.isEmpty()) return false;  // arrows, Delete, Home...
      const char16_t u = t.at(0).unicode();
      if (u < 0x20 || u == 0x7F) return false;  // Tab, Escape: the window's
      k = u;
    }
  }
  bool modificado = false;
  const QString texto = CamposFormulario::textoDe(caja);
  const QString seleccion = CamposFormulario::seleccionDe(caja);
  const int nueva = c.tipo == Tipo::Moneda
                        ? ReglasCampos::teclaMoneda(k, texto, seleccion, ajustes_.sSepDecimal, modificado)
                        : ReglasCampos::teclaNumero(k, texto, seleccion, c.permitirNegativo, modificado);
  if (nueva == 0) {
    CamposFormulario::pitar();
    return true;
  }
  if (nueva == k) return false;
  // The key becomes another character (a typed point becomes the locale's
  // decimal separator): the box gets that one instead.
  QObject* destino = CamposFormulario::editorDe(caja);
  if (!destino) destino = receptor;
  QKeyEvent otra(QEvent::KeyPress, Qt::Key_unknown, e->modifiers(), QString(QChar(char16_t(nueva))),
                 e->isAutoRepeat(), e->count());
  QCoreApplication::sendEvent(destino, &otra);
  return true;
}

bool FiltroCampos::eventFilter(QObject* objeto, QEvent* e) {
  const QEvent::Type t = e->type();
  if (t != QEvent::FocusIn && t != QEvent::FocusOut && t != QEvent::KeyPress) return false;
  QWidget* caja = receptores_.value(objeto);
  if (!caja) return false;
  // Kept alive while a window's own rule runs, whatever that rule registers.
  const auto c = campos_.value(caja);
  if (!c) return false;
  // The focus leaves a box as it is destroyed, when it is no longer a box:
  // nobody left it, and there is nothing of it to validate or format.
  if (caja->metaObject() != c->clase) return false;
  if (t == QEvent::KeyPress) return alTeclear(objeto, caja, *c, static_cast<QKeyEvent*>(e));

  const Qt::FocusReason razon = static_cast<QFocusEvent*>(e)->reason();
  if (t == QEvent::FocusIn) {
    if (c->dentro) return false;
    c->dentro = true;
    if (c->suspendido) {
      c->suspendido = false;
      return false;
    }
    alEntrar(caja, *c);
    return false;
  }
  // FocusOut
  if (!c->dentro) return false;
  QWidget* nuevo = QApplication::focusWidget();
  if (nuevo && (nuevo == caja || caja->isAncestorOf(nuevo))) return false;  // within a combo box
  c->dentro = false;
  if (esSalidaDeVentana(razon)) {
    c->suspendido = true;
    return false;
  }
  alSalir(caja, *c, razon);
  return false;
}
