/*
 * Applies the amount, number, e-mail and code rules of ReglasCampos to live widgets. The handlers
 * read a box through textoDe, let the rules decide, and put the answer back in the box or in the
 * caller's key and cancel variables. Refused values are reported through mostrarGlobo and refused
 * keys through pitar, and both can be replaced for the whole process. FormatoCampoMoneda stores
 * the mask that CampoMonedaLostFocus and Valor_CampoMoneda later format with, so it has to run
 * first; without it they work with an empty mask.
 */
#include "ui/CamposFormulario.h"

#include "campos/ReglasCampos.h"
#include "formato/FormatoValores.h"
#include "mensajes/ServicioMensajes.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStatusBar>
#include <QPointer>
#include <QTimer>
#include <QToolTip>

namespace {

// A static inside the function is built on first use, so it is ready even for a caller that runs
// during static initialisation. Empty means the default balloon applies.
CamposFormulario::FuncionGlobo& globo() {
  static CamposFormulario::FuncionGlobo f;
  return f;
}

std::function<void()>& pitido() {
  static std::function<void()> f;
  return f;
}

// The name a box is known by (its accessible name), to say which box a
// refused value belongs to.
QString nombreCaja(const QWidget* caja) {
  if (!caja) return QString();
  if (!caja->accessibleName().isEmpty()) return caja->accessibleName();
  const QWidget* padre = caja->parentWidget();
  // The box may be the line edit inside a combo, with no name of its own; the combo's name then
  // stands for it.
  return padre && qobject_cast<const QComboBox*>(padre) ? padre->accessibleName() : QString();
}

// Both texts are escaped because the tip is rich text: a "<" in a message would otherwise be read
// as the start of a tag.
void mostrarTip(QWidget* caja, const QString& t, const QString& texto) {
  QToolTip::showText(caja->mapToGlobal(QPoint(caja->width() / 2, caja->height())),
                     QStringLiteral("<b>%1</b><br/>%2").arg(t.toHtmlEscaped(), texto.toHtmlEscaped()), caja, QRect(),
                     10000);
}

// Waits (at most a few seconds) for the mouse button to be released.
void mostrarAlSoltar(const QPointer<QWidget>& destino, const QString& t, const QString& texto, int restantes) {
  // Checked again on each round, since the box can be destroyed or hidden while the timer waits;
  // the message is then dropped.
  if (!destino || !destino->isVisible()) return;
  // Starting from 100, rounds of 50 ms add up to about five seconds. When they run out the tip is
  // shown even if a button is still down.
  if (QApplication::mouseButtons() != Qt::NoButton && restantes > 0) {
    QTimer::singleShot(50, destino.data(),
                       [destino, t, texto, restantes] { mostrarAlSoltar(destino, t, texto, restantes - 1); });
    return;
  }
  mostrarTip(destino.data(), t, texto);
}

void globoPredeterminado(QWidget* caja, const QString& texto, const QString& titulo, int icono) {
  const QString nombre = nombreCaja(caja);
  const QString t = !titulo.isEmpty() ? titulo : !nombre.isEmpty() ? nombre : QCoreApplication::applicationName();
  if (caja && caja->isVisible() && !ServicioMensajes::desatendido()) {
    // A tip goes away on any focus change or click: the refused box takes
    // the focus back and swallows the click that left it, so the tip is
    // shown once that is over (and the mouse button is up again).
    const QPointer<QWidget> destino(caja);
    // With the box as the timer's context, Qt drops the call if the box is destroyed first.
    QTimer::singleShot(0, caja, [destino, t, texto] { mostrarAlSoltar(destino, t, texto, 100); });
    return;
  }
  ServicioMensajes::MsgBox(texto, vb::OKOnly | icono, t);
}

// Setting a line edit's text drops its selection and undo history and moves the cursor to the end,
// so a box that already shows the text is left untouched.
void ponerSiCambia(QWidget* caja, const QString& texto) {
  if (CamposFormulario::textoDe(caja) != texto) CamposFormulario::ponerTexto(caja, texto);
}

}  // namespace

void CamposFormulario::establecerGlobo(FuncionGlobo f) { globo() = std::move(f); }

// The title goes out empty: the default balloon then uses the box's name or the application's, and
// a replacement function has to cope with it.
void CamposFormulario::mostrarGlobo(QWidget* caja, const QString& texto) {
  if (globo()) globo()(caja, texto, QString(), vb::Exclamation);
  else globoPredeterminado(caja, texto, QString(), vb::Exclamation);
}

void CamposFormulario::mostrarGlobo(QWidget* caja, const QString& texto, const QString& titulo, int icono) {
  if (globo()) globo()(caja, texto, titulo, icono);
  else globoPredeterminado(caja, texto, titulo, icono);
}

void CamposFormulario::establecerPitido(std::function<void()> f) { pitido() = std::move(f); }

void CamposFormulario::pitar() {
  if (pitido()) pitido()();
  else QApplication::beep();
}

// ------------------------------------------------------------ reaching a box

QLineEdit* CamposFormulario::editorDe(QWidget* caja) {
  if (!caja) return nullptr;
  if (auto* le = qobject_cast<QLineEdit*>(caja)) return le;
  if (auto* cb = qobject_cast<QComboBox*>(caja)) return cb->lineEdit();
  // QAbstractSpinBox keeps lineEdit() protected, so its editor is found as a direct child.
  if (qobject_cast<QAbstractSpinBox*>(caja)) return caja->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
  return nullptr;
}

// Tries the editor first, so an editable combo gives what is being typed. A combo that is not
// editable has no editor and gives its current item. Other widgets give their "text" property or,
// lacking one, "plainText", as the multi-line editors do.
QString CamposFormulario::textoDe(QWidget* caja) {
  if (!caja) return QString();
  if (QLineEdit* le = editorDe(caja)) return le->text();
  if (auto* cb = qobject_cast<QComboBox*>(caja)) return cb->currentText();
  const QVariant t = caja->property("text");
  return t.isValid() ? t.toString() : caja->property("plainText").toString();
}

QString CamposFormulario::seleccionDe(QWidget* caja) {
  QLineEdit* le = editorDe(caja);
  return le ? le->selectedText() : QString();
}

// On a combo that is not editable this only selects an item with that text; when none matches, the
// selection stays as it was.
void CamposFormulario::ponerTexto(QWidget* caja, const QString& texto) {
  if (!caja) return;
  if (QLineEdit* le = editorDe(caja)) le->setText(texto);
  else if (auto* cb = qobject_cast<QComboBox*>(caja)) cb->setCurrentText(texto);
  else if (caja->property("text").isValid()) caja->setProperty("text", texto);
  else caja->setProperty("plainText", texto);
}

QString CamposFormulario::mascaraDe(QWidget* caja) {
  return caja ? caja->property(kDataField).toString() : QString();
}

// ------------------------------------------------------------ amount boxes

void CamposFormulario::FormatoCampoMoneda(QWidget* Tvt, qint16 Decimales) {
  if (!Tvt) return;
  const Qt::Alignment derecha = Qt::AlignRight | Qt::AlignVCenter;
  if (QLineEdit* le = editorDe(Tvt)) le->setAlignment(derecha);
  else Tvt->setProperty("alignment", QVariant::fromValue(derecha));
  Tvt->setProperty(kDataField, ReglasCampos::mascaraMoneda(Decimales));
}

void CamposFormulario::CampoMonedaGotFocus(const AjustesCampos& ajustes, QWidget* T) {
  if (!T) return;
  // No value from the rules means the box stays as it is; the same holds on leaving it.
  if (const auto t = ReglasCampos::textoAlEntrar(textoDe(T), ajustes.sSepMillar)) ponerSiCambia(T, *t);
}

void CamposFormulario::CampoMonedaLostFocus(QWidget* T) {
  if (!T) return;
  if (const auto t = ReglasCampos::textoAlSalir(textoDe(T), mascaraDe(T))) ponerSiCambia(T, *t);
}

// KeyAscii is both input and output: it comes back as the key the rules settled on, and 0 means
// refused, with a beep. Modificado is only ever raised, so the caller must initialise it and can
// keep one flag over many keys.
void CamposFormulario::CampoMonedaKeyPress(const AjustesCampos& ajustes, QWidget* T, qint16& KeyAscii,
                                           bool* Modificado) {
  bool modificado = false;
  const int k = ReglasCampos::teclaMoneda(KeyAscii, textoDe(T), seleccionDe(T), ajustes.sSepDecimal, modificado);
  if (k == 0) pitar();
  KeyAscii = static_cast<qint16>(k);
  if (modificado && Modificado) *Modificado = true;
}

void CamposFormulario::CampoMonedaValidate(const AjustesCampos& ajustes, QWidget* T, bool& Cancel, bool UsarLI,
                                           const Monto& Li, bool UsarLS, const Monto& LS) {
  const auto r = ReglasCampos::validarMonto(textoDe(T), UsarLI, Li, UsarLS, LS, ajustes.sDefaultMascaraMoneda);
  // Cancel is not touched when the amount is accepted, so the caller must pass it in as false.
  if (r.cancelar) {
    Cancel = true;
    mostrarGlobo(T, r.mensaje);
  }
}

void CamposFormulario::Valor_CampoMoneda(QWidget* Txt, const Monto& Valor) {
  if (Txt) ponerTexto(Txt, FormatoValores::formatear(Valor, mascaraDe(Txt)));
}

// ------------------------------------------------------------ number boxes

void CamposFormulario::CampoNumeroKeyPress(QWidget* T, qint16& KeyAscii, bool PermitirNegativo, bool* Modificado) {
  bool modificado = false;
  const int k = ReglasCampos::teclaNumero(KeyAscii, textoDe(T), seleccionDe(T), PermitirNegativo, modificado);
  if (k == 0) pitar();
  KeyAscii = static_cast<qint16>(k);
  if (modificado && Modificado) *Modificado = true;
}

void CamposFormulario::CampoNumeroValidate(QWidget* T, bool& Cancel, const QVariant& Li, const QVariant& LS) {
  const auto r = ReglasCampos::validarNumero(textoDe(T), Li, LS);
  // A refusal returns before the beep and the rewrite below, so the box keeps exactly what the
  // user typed for correction.
  if (r.cancelar) {
    Cancel = true;
    mostrarGlobo(T, r.mensaje);
    return;
  }
  if (r.pitido) pitar();
  if (r.texto) ponerSiCambia(T, *r.texto);
}

// ------------------------------------------------------------ check boxes

bool CamposFormulario::Dev_CheckBox(QWidget* chk) {
  // A half-checked box counts as unchecked here, whereas isChecked() would report it as checked;
  // this is why check boxes are tested before buttons in general.
  if (auto* c = qobject_cast<QCheckBox*>(chk)) return c->checkState() == Qt::Checked;
  if (auto* b = qobject_cast<QAbstractButton*>(chk)) return b->isChecked();
  return chk && chk->property("Value").toInt() == 1;
}

void CamposFormulario::Set_CheckBox(QWidget* chk, bool Valor) {
  if (auto* c = qobject_cast<QCheckBox*>(chk)) c->setCheckState(Valor ? Qt::Checked : Qt::Unchecked);
  else if (auto* b = qobject_cast<QAbstractButton*>(chk)) b->setChecked(Valor);
  else if (chk) chk->setProperty("Value", Valor ? 1 : 0);
}

// ------------------------------------------------------------ e-mail and codes

void CamposFormulario::CampoEmailValidate(QWidget* T, bool& Cancelar) {
  const auto r = ReglasCampos::validarEmail(textoDe(T));
  if (r.cancelar) {
    Cancelar = true;
    mostrarGlobo(T, r.mensaje);
  } else if (r.texto) {
    ponerSiCambia(T, *r.texto);
  }
}

void CamposFormulario::TextBoxResaltar(QWidget* C) {
  if (QLineEdit* le = editorDe(C)) le->selectAll();
  // Text edits and spin boxes select through their slot; other controls are left alone.
  else if (C && C->metaObject()->indexOfMethod("selectAll()") >= 0) QMetaObject::invokeMethod(C, "selectAll");
}

void CamposFormulario::AcomodarCodigo_STD_Item(QWidget* C) { AcomodarCodigo_STD(C, 20); }

void CamposFormulario::AcomodarCodigo_STD(QWidget* C, qint32 Longitud) {
  if (C) ponerSiCambia(C, ReglasCampos::acomodarCodigo(textoDe(C), Longitud));
}

void CamposFormulario::AcomodarCodigo_STD_String(QString& Codigo, qint32 Longitud) {
  ReglasCampos::AcomodarCodigo_STD_String(Codigo, Longitud);
}

// ------------------------------------------------------------ windows

void CamposFormulario::ClearEstado_STD(QWidget* F) {
  if (!F) return;
  // StatusBar1 wins when the window holds several bars; otherwise the first one found at any depth
  // is used.
  QStatusBar* barra = F->findChild<QStatusBar*>(QStringLiteral("StatusBar1"));
  if (!barra) barra = F->findChild<QStatusBar*>();
  if (!barra) return;
  // Style 1 is a bar that shows one simple text; 0 a bar of panels.
  QLabel* primerPanel = barra->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
  // A bar without the Style property reads as 0, but with no label directly inside it there is no
  // panel to clear, so its message is cleared instead.
  if (barra->property("Style").toInt() == 1 || !primerPanel) barra->clearMessage();
  else primerPanel->clear();
}

void CamposFormulario::PopupMenuBoton_STD(QWidget* b, QMenu* M, QWidget* F) {
  Q_UNUSED(F);  // mapping to the screen already accounts for every container
  if (!b || !M) return;
  // popup() returns while the menu is still open, so M must outlive this call.
  M->popup(b->mapToGlobal(QPoint(0, b->height())));
}
