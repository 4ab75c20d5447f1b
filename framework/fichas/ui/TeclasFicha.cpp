#include "fichas/ui/TeclasFicha.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QStatusBar>
#include <QVariant>

#include "clsDB.h"
#include "fichas/ConsultasFicha.h"
#include "fichas/TextosFichas.h"
#include "fichas/ui/FichaRegistro.h"
#include "fichas/ui/PinturaSuspendida.h"
#include "nucleo/Core.h"
#include "ui/CamposFormulario.h"

namespace {

// A composite control (an editable combo, a spin box) has the focus in its
// inner editor; its help number stands on the control itself.
QWidget* controlConTag(QWidget* w, QWidget* ventana) {
  while (w && w != ventana && !w->property(TeclasFicha::kPropiedadTag).isValid()) {
    QWidget* padre = w->parentWidget();
    const bool compuesto = padre && (padre->focusProxy() == w || qobject_cast<QComboBox*>(padre) ||
                                      qobject_cast<QAbstractSpinBox*>(padre));
    if (!compuesto) break;
    w = padre;
  }
  return w;
}

QStatusBar* barraDe(QWidget* ventana) {
  if (auto* ficha = qobject_cast<FichaRegistro*>(ventana)) return ficha->StatusBar1();
  return ventana->findChild<QStatusBar*>(QStringLiteral("StatusBar1"));
}

}  // namespace

void TeclasFicha::FormKeyUpGuardar(FichaRegistro& f, int KeyCode) {
  if (KeyCode != Qt::Key_F9 && KeyCode != Qt::Key_F8) return;
  QAbstractButton* b = f.bGuardar();
  if (!b || !b->isVisibleTo(&f) || !b->isEnabled()) return;
  // F8 saves and closes: the card is in single-record mode for that save
  // only. A save that did not end the card's show (refused, failed) leaves
  // the card as it was, so that leaving the record later still goes back
  // to the code box instead of closing the card.
  const bool unico = f.RegistroUnico();
  if (KeyCode == Qt::Key_F8) f.RegistroUnico(true);
  // Taking the focus lets the field being edited validate first; a field
  // that refuses to be left keeps the record from being saved.
  b->setFocus(Qt::OtherFocusReason);
  if (f.isActiveWindow() && b->focusPolicy() != Qt::NoFocus && QApplication::focusWidget() != b) {
    f.RegistroUnico(unico);
    return;
  }
  const QPointer<FichaRegistro> viva(&f);
  f.bGuardar_Click();
  if (viva && f.isVisible()) f.RegistroUnico(unico);
}

QString TeclasFicha::NavegarRegistro(FichaRegistro& f, const QString& Tabla, const QString& Campo,
                                     const QString& ClaveActual, bool Siguiente, bool SoloDevolver,
                                     const QString& FiltroExtra, clsDB* db) {
  if (f.RegistroUnico() || f.Agregar()) return {};
  clsDB* d = db ? db : Core::BaseDatosAplicacion();
  const QString clave =
      d ? ConsultasFicha::BuscarClaveVecina(*d, Tabla, Campo, ClaveActual, Siguiente, FiltroExtra) : QString();
  if (clave.isEmpty()) {
    CamposFormulario::pitar();
    return {};
  }
  if (SoloDevolver) return clave;
  PinturaSuspendida pintura(&f);
  if (f.cmbCodigo()) CamposFormulario::ponerTexto(f.cmbCodigo(), clave);
  ArgumentosLlenarForm l;
  l.id = clave;
  f.Local_LlenarForm(l);
  return {};
}

QString TeclasFicha::TextoAyuda(const QVariant& tag) {
  bool ok = false;
  const int numero = tag.toString().trimmed().toInt(&ok);
  if (!ok) return {};
  QString t = TextosFichas::texto(numero);
  t.remove(QLatin1Char(':')).remove(QLatin1Char('&'));
  return t;
}

void TeclasFicha::MostrarAyudaControl(QWidget* ventana) {
  if (!ventana) return;
  QStatusBar* barra = barraDe(ventana);
  if (!barra) return;
  QWidget* activo = controlConTag(ventana->focusWidget(), ventana);
  QString texto = activo ? TextoAyuda(activo->property(kPropiedadTag)) : QString();
  // The card's code box says whose code it takes, not only the word its
  // label already shows (the hint below it says what to type).
  if (activo && !texto.isEmpty() && activo->objectName() == QLatin1String("cmbCodigo") &&
      !ventana->windowTitle().trimmed().isEmpty())
    texto = QStringLiteral("%1 de \"%2\"")
                .arg(texto, ventana->windowTitle().trimmed());
  const int estilo = barra->property(kPropiedadEstilo).toInt();
  QLabel* panel = barra->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
  if (estilo == 1 || (estilo == 0 && !panel)) {
    barra->clearMessage();
    if (!texto.isEmpty()) barra->showMessage(texto);
  } else if (estilo == 0) {
    panel->clear();
    panel->setText(texto);
  }
}

void TeclasFicha::EnterComoTab(int& KeyAscii) {
  if (KeyAscii != 13) return;
  KeyAscii = 0;
  if (QWidget* w = QApplication::focusWidget()) {
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &tab);
  }
}
