/*
 * Types into a registered box by sending it key events, so the box's own filter judges them.
 * Preparar builds and enables the keys, RegistrarFoco chooses the target, and a click ends in
 * EventoPulsacion. Between them, primera_ says that the next character replaces the old text, and
 * pulsando_ lets LostFocusOK recognise a focus change made while a key is held.
 */
#include "comunes/ui/TecladoNumericoPos.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "campos/AjustesCampos.h"
#include "ui/CamposFormulario.h"

TecladoNumericoPos::TecladoNumericoPos(QWidget* padre) : QWidget(padre) {
  setObjectName(QStringLiteral("pbTeclado"));
  setFocusPolicy(Qt::NoFocus);
  hide();
}

void TecladoNumericoPos::Preparar() {
  // The keys are built once, with the decimal separator of that moment; a later call just enables
  // and shows the keypad.
  if (teclas_.empty()) {
    const QString decimal = AjustesCampos::regionales().sSepDecimal;
    etiquetas_ = {QStringLiteral("7"),
                  QStringLiteral("8"),
                  QStringLiteral("9"),
                  QStringLiteral("4"),
                  QStringLiteral("5"),
                  QStringLiteral("6"),
                  QStringLiteral("1"),
                  QStringLiteral("2"),
                  QStringLiteral("3"),
                  QStringLiteral("0"),
                  decimal.isEmpty() ? QStringLiteral(".") : decimal,
                  kRetroceso,
                  kBorrar,
                  kEntrar};
    auto* g = new QGridLayout(this);
    g->setSpacing(4);
    g->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < etiquetas_.size(); ++i) {
      const QString& e = etiquetas_[i];
      const QString texto = e == kBorrar      ? QStringLiteral("C")
                            : e == kRetroceso ? QStringLiteral("←")
                            : e == kEntrar    ? QStringLiteral("Entrar")
                                              : e;
      auto* b = new QPushButton(texto, this);
      b->setObjectName(QStringLiteral("bTeclado%1").arg(i));
      // The tag is stored apart from the caption because they can differ: the key showing "C" is
      // kBorrar.
      b->setProperty("tecla", e);
      b->setFocusPolicy(Qt::NoFocus);
      b->setMinimumSize(56, 48);
      b->setAutoDefault(false);
      QFont f = b->font();
      f.setPointSizeF(14.25);
      f.setBold(true);
      b->setFont(f);
      connect(b, &QPushButton::pressed, this, [this] { pulsando_ = true; });
      connect(b, &QPushButton::released, this, [this] { pulsando_ = false; });
      connect(b, &QPushButton::clicked, this, [this, i] { EventoPulsacion(i); });
      // The position in etiquetas_ decides the cell, three to a row: index 9, the "0", goes to row
      // 3, column 0, and index 13, Enter, to row 4, column 1.
      g->addWidget(b, i / 3, i % 3);
      teclas_.push_back(b);
    }
  }
  habilitado_ = true;
  show();
}

bool TecladoNumericoPos::RegistrarFoco(QWidget* control, int tipo, bool encendido) {
  // Registering the same box again must not set primera_, or the next digit would wipe what was
  // already typed. A null control passes and clears the target.
  if (control && control == destino_.data() && encendido == encendido_) return false;
  // Must run before the fields below are overwritten, as destino_ and tipo_ still describe the box
  // being left. The QPointer is null if that box was destroyed.
  if (destino_ && destino_ != control && tipo_ == kTipoMonto) CamposFormulario::CampoMonedaLostFocus(destino_);
  destino_ = control;
  tipo_ = tipo;
  encendido_ = encendido;
  primera_ = true;
  // Until the keypad is enabled, selecting the text gives a real keyboard the same replacing
  // effect.
  if (!habilitado_ && control) {
    if (auto* ed = CamposFormulario::editorDe(control)) ed->selectAll();
  }
  return true;
}

void TecladoNumericoPos::EventoPulsacion(int indice) {
  // Cleared ahead of the early returns, so an ignored key does not leave LostFocusOK false.
  pulsando_ = false;
  if (indice < 0 || indice >= etiquetas_.size() || !habilitado_ || !encendido_ || !destino_) return;
  QLineEdit* ed = CamposFormulario::editorDe(destino_);
  if (!ed || !ed->isEnabled() || ed->isReadOnly()) return;
  const QString& e = etiquetas_[indice];
  if (e == kBorrar) {
    ed->clear();
    primera_ = false;
    return;
  }
  int tecla = 0;
  QString texto;
  if (e == kRetroceso) {
    tecla = Qt::Key_Backspace;
  } else if (e == kEntrar) {
    tecla = Qt::Key_Return;
  } else {
    texto = e;
    // Qt numbers its digit keys in sequence, so "5" gives Key_0 + 5, which is Key_5.
    tecla = e == QStringLiteral(".") || e == QStringLiteral(",") ? (e == "." ? Qt::Key_Period : Qt::Key_Comma)
                                                                 : Qt::Key_0 + e.toInt();
    // With 120 in the box, 5 replaces it and a following 0 makes 50. Backspace and Enter select
    // nothing but still end the first-key state, so a digit after them goes in at the cursor.
    if (primera_) ed->selectAll();
  }
  primera_ = false;
  // Through the box's own filter, as a key typed on the keyboard.
  QKeyEvent presion(QEvent::KeyPress, tecla, Qt::NoModifier, texto);
  // sendEvent returns after the event is handled, which is why an event on the stack will do;
  // postEvent would need one on the heap.
  QApplication::sendEvent(ed, &presion);
  QKeyEvent suelta(QEvent::KeyRelease, tecla, Qt::NoModifier, texto);
  QApplication::sendEvent(ed, &suelta);
}

QPushButton* TecladoNumericoPos::Tecla(const QString& etiqueta) const {
  // teclas_ and etiquetas_ share their indexes. Before Preparar the labels are empty, so the
  // search gives -1 and the result is null, as for an unknown label.
  const int i = Indice(etiqueta);
  return i < 0 ? nullptr : teclas_[static_cast<size_t>(i)];
}

int TecladoNumericoPos::Indice(const QString& etiqueta) const { return static_cast<int>(etiquetas_.indexOf(etiqueta)); }
