/*
 * Drives the progress widgets of a window, finding them by object name at each call. control()
 * gives null when no window is set or the widget is missing, and the methods then do nothing or
 * return empty text, so a window may lack some of them. AgregarLog and PrenderProgreso finish with
 * repintar, which lets the window redraw while a task occupies the thread.
 */
#include "mantenimiento/ui/ControlesProgresoTarea.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTextCursor>

#include <algorithm>

template <class T>
T* ControlesProgresoTarea::control(const char* nombre) const {
  return ventana_ ? ventana_->findChild<T*>(QString::fromLatin1(nombre)) : nullptr;
}

void ControlesProgresoTarea::SetForm(QWidget* Ventana) { ventana_ = Ventana; }

void ControlesProgresoTarea::Titulo(const QString& Texto) {
  if (auto* l = control<QLabel>("lblProceso"))
    l->setText(Texto.isEmpty() ? QStringLiteral("Progreso de la transacción") : Texto);
}

void ControlesProgresoTarea::repintar() {
  // The log must show while the task runs; the window takes no input meanwhile.
  static bool enCurso = false;
  // processEvents may run code that logs again; the static flag, shared by all instances, makes
  // that nested call return at once.
  if (enCurso) return;
  enCurso = true;
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  enCurso = false;
}

// "Registrando Tarea" followed by LogOK(true) reads "Registrando Tarea... ...OK" on one line.
void ControlesProgresoTarea::AgregarLog(const QString& Texto, bool NuevaLinea) {
  auto* t = control<QPlainTextEdit>("txtProceso");
  if (!t) return;
  QString linea;
  if (NuevaLinea && !t->document()->isEmpty()) linea = QStringLiteral("\n");
  linea += Texto;
  if (NuevaLinea) linea += QStringLiteral("...");
  t->moveCursor(QTextCursor::End);
  t->insertPlainText(linea);
  t->verticalScrollBar()->setValue(t->verticalScrollBar()->maximum());
  repintar();
}

void ControlesProgresoTarea::LogOK(bool Exito) {
  AgregarLog(Exito ? QStringLiteral(" ...OK") : QStringLiteral(" ...ERROR"), false);
}

void ControlesProgresoTarea::PrenderProgreso(qint32 Inicio, qint32 Fin, bool Apagar) {
  auto* panel = control<QWidget>("pbBarraProgreso");
  auto* barra = control<QProgressBar>("pBar01");
  if (!panel || !barra) return;
  if (Apagar) {
    panel->setVisible(false);
    return;
  }
  // A range of 0 to 0 would make QProgressBar show a busy indicator, so it becomes 0 to 1;
  // likewise 1 to 1 becomes 1 to 2.
  if (Fin <= Inicio || Fin == 0) Fin += 1;
  barra->setRange(Inicio, std::max(Inicio, Fin));
  barra->setValue(Inicio);
  panel->setVisible(true);
  repintar();
}

void ControlesProgresoTarea::EstadoProgreso(qint32 Valor, bool Incrementar) {
  auto* barra = control<QProgressBar>("pBar01");
  if (!barra) return;
  // The sum is made in 64 bits so it cannot overflow before the clamp. QProgressBar ignores values
  // outside its range, so clamping is what lets an overshoot still reach the end.
  const qint64 nuevo = Incrementar ? qint64{barra->value()} + Valor : Valor;
  barra->setValue(static_cast<int>(std::clamp<qint64>(nuevo, barra->minimum(), barra->maximum())));
}

void ControlesProgresoTarea::HabilitarSalida(bool Habilitar) {
  if (auto* b = control<QPushButton>("bCerrar")) b->setEnabled(Habilitar);
}

QString ControlesProgresoTarea::TextoLog() const {
  auto* t = control<QPlainTextEdit>("txtProceso");
  return t ? t->toPlainText() : QString();
}
