/*
 * Handles the keys and clicks of many line edits through one event filter, with a property on each
 * box telling sequence boxes from free ones. Commit rules are handed to campos_, and confirmar
 * runs them on demand. Enter goes through confirmar and moves the focus only if the box may be
 * left. Other typed keys in a sequence box pass through TeclaSecuencia, and a left click goes
 * through ParBajoCursor and ValorPar to the parElegido signal.
 */
#include "ui/FiltroSecuencias.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include "ui/CamposFormulario.h"
#include "ui/EnterSiguienteControl.h"
#include "ui/FiltroCampos.h"

namespace {
constexpr int kRetroceso = 8;
constexpr int kEnter = 13;
constexpr int kBlanco = 32;
}  // namespace

FiltroSecuencias::FiltroSecuencias(QObject* padre) : QObject(padre), campos_(new FiltroCampos(this)) {}

FiltroSecuencias::~FiltroSecuencias() = default;

void FiltroSecuencias::secuencia(QLineEdit* caja, Confirmacion confirmar) { vigilar(caja, std::move(confirmar), true); }

void FiltroSecuencias::libre(QLineEdit* caja, Confirmacion confirmar) { vigilar(caja, std::move(confirmar), false); }

void FiltroSecuencias::vigilar(QLineEdit* caja, Confirmacion confirmar, bool esSecuencia) {
  if (!caja) return;
  // The mark travels with the box, so eventFilter and teclear need no table of watched boxes.
  caja->setProperty("velmoraSecuencia", esSecuencia);
  caja->installEventFilter(this);
  // An empty confirmar registers no rule; the box still gets its key and click handling.
  if (confirmar) {
    campos_->alValidar(caja, [confirmar = std::move(confirmar)](QWidget* w, bool& cancelar) {
      if (auto* le = qobject_cast<QLineEdit*>(w)) confirmar(le, cancelar);
    });
  }
}

bool FiltroSecuencias::confirmar(QWidget* caja) { return campos_->validar(caja); }

bool FiltroSecuencias::TeclaSecuencia(int& KeyAscii) {
  // Only values that fit one UTF-16 unit are upper-cased: 97 ('a') becomes 65 ('A'). Anything
  // outside the range stays as it is and is refused below.
  if (KeyAscii > 0 && KeyAscii <= 0xFFFF) KeyAscii = QChar(static_cast<char16_t>(KeyAscii)).toUpper().unicode();
  const int k = KeyAscii;
  const bool vale = (k >= '0' && k <= '9') || (k >= 'A' && k <= 'F') || k == kBlanco || k == kRetroceso || k == kEnter;
  if (!vale) KeyAscii = 0;
  return vale;
}

bool FiltroSecuencias::ParBajoCursor(const QString& Texto, int Posicion, int& Inicio, int& Largo) {
  const int n = static_cast<int>(Texto.size());
  if (n == 0) return false;
  // In "1B 40", position 2 gives start 0 and length 3, the pair with its blank; position 4 gives
  // start 3 and length 2. Position 3, just before the blank, gives start 3 and length 0.
  const int p = qBound(1, Posicion, n + 1);
  // Positions count from 1; a blank found at index i stands at position i + 1.
  const int inicio = p == 1 ? 0 : static_cast<int>(Texto.lastIndexOf(QLatin1Char(' '), qMin(p, n) - 1)) + 1;
  int fin = n;
  if (p != n) {
    const int blanco = static_cast<int>(Texto.indexOf(QLatin1Char(' '), p - 1));
    if (blanco >= 0) fin = blanco + 1;
  }
  Inicio = inicio;
  Largo = qMax(0, fin - inicio);
  return true;
}

int FiltroSecuencias::ValorPar(const QString& Seleccion) {
  const QString s = Seleccion.trimmed();
  if (s.isEmpty()) return -1;
  bool ok = false;
  // "1B" gives 27; "100" reads as 256 and gives -1.
  const int v = s.toInt(&ok, 16);
  return ok && v >= 0 && v <= 255 ? v : -1;
}

bool FiltroSecuencias::eventFilter(QObject* objeto, QEvent* evento) {
  auto* caja = qobject_cast<QLineEdit*>(objeto);
  if (!caja) return false;
  const bool esSecuencia = caja->property("velmoraSecuencia").toBool();
  if (evento->type() == QEvent::KeyPress) return teclear(caja, evento);
  // The press has already placed the cursor, so on release clic finds it where the user clicked.
  if (esSecuencia && evento->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton)
    clic(caja);
  return false;
}

bool FiltroSecuencias::teclear(QLineEdit* caja, QEvent* evento) {
  const auto* e = static_cast<QKeyEvent*>(evento);
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    // The keypad's own Enter carries KeypadModifier, so that one is tolerated; Enter with Shift,
    // Ctrl or Alt is left to the box.
    if (e->modifiers() & ~Qt::KeypadModifier) return false;
    if (confirmar(caja)) EnterSiguienteControl::Mover(caja->window());
    // Swallowed even when the commit is refused, so that this Enter does not go on to the dialog.
    return true;
  }
  if (!caja->property("velmoraSecuencia").toBool()) return false;
  // Shortcuts (copy, paste, undo) and moving keys are not typing.
  if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  if (e->key() == Qt::Key_Backspace) return false;
  const QString t = e->text();
  if (t.isEmpty()) return false;
  const char16_t u = t.at(0).unicode();
  if (u < 0x20 || u == 0x7F) return false;  // Tab, Escape: the window's
  int k = u;
  if (!TeclaSecuencia(k)) {
    CamposFormulario::pitar();
    return true;
  }
  // An unchanged key is left to the box; a changed one must be inserted here, because the event
  // still carries the lower-case letter.
  if (k == u) return false;
  // A lower-case digit goes in upper-case.
  if (!caja->isReadOnly()) caja->insert(QString(QChar(static_cast<char16_t>(k))));
  return true;
}

void FiltroSecuencias::clic(QLineEdit* caja) {
  int inicio = 0;
  int largo = 0;
  // cursorPosition counts from 0 and ParBajoCursor from 1, hence the + 1.
  if (!ParBajoCursor(caja->text(), caja->cursorPosition() + 1, inicio, largo)) return;
  caja->setSelection(inicio, largo);
  const int v = ValorPar(caja->text().mid(inicio, largo));
  if (v >= 0) emit parElegido(v);
}
