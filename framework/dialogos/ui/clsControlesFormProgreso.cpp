#include "dialogos/ui/clsControlesFormProgreso.h"

#include <algorithm>

#include <QAbstractButton>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScrollBar>
#include <QTextCursor>

#include "dialogos/ArchivoLogProgreso.h"
#include "errores/ErrorVB.h"
#include "texto/TablaCadenas.h"

namespace {
const QString kFuente = QStringLiteral("clsControlesFormProgreso");
constexpr int kSinObjeto = 91;
constexpr int kSinMiembro = 438;
}  // namespace

template <class T>
T* clsControlesFormProgreso::control(const char* nombre, bool obligatorio) const {
  T* c = ventana_ ? ventana_->findChild<T*>(QString::fromLatin1(nombre)) : nullptr;
  if (!c && obligatorio)
    throw ErrorVB(kSinMiembro, kFuente,
                  QStringLiteral("La ventana no tiene el control %1").arg(QString::fromLatin1(nombre)));
  return c;
}

void clsControlesFormProgreso::SetForm(QWidget* Frm) {
  ventana_ = Frm;
  enlazado_ = Frm != nullptr;
}

void clsControlesFormProgreso::repintar() {
  if (ventana_) ventana_->repaint();
}

void clsControlesFormProgreso::AgregarLog(const QString& Texto, bool NuevaLinea) {
  if (!enlazado_) return;
  auto* t = control<QPlainTextEdit>("txtProceso", true);
  QString linea;
  if (NuevaLinea && !t->toPlainText().isEmpty()) linea = QStringLiteral("\n");
  linea += Texto;
  if (NuevaLinea) linea += QStringLiteral("...");
  t->moveCursor(QTextCursor::End);
  t->insertPlainText(linea);
  t->moveCursor(QTextCursor::End);
  t->verticalScrollBar()->setValue(t->verticalScrollBar()->maximum());
  repintar();
}

void clsControlesFormProgreso::LogOK(bool TodoBien) {
  if (!enlazado_) return;
  AgregarLog(TablaCadenas::zelVuzazir().texto(TodoBien ? kCadenaOK : kCadenaError), false);
}

void clsControlesFormProgreso::PrenderProgreso(qint32 Inicio, qint32& A, bool APagar) {
  if (!enlazado_) return;
  auto* panel = control<QWidget>("pbBarraProgreso", true);
  auto* barra = control<QProgressBar>("pBar01", true);
  rango_.Prender(Inicio, A, APagar);
  if (!rango_.Visible()) {
    panel->setVisible(false);
    return;
  }
  panel->setVisible(true);
  barra->setVisible(true);
  barra->setRange(rango_.Minimo(), rango_.Maximo());
  barra->setValue(rango_.ValorMostrado());
  repintar();
}

void clsControlesFormProgreso::EstadoProgreso(qint32 Valor, bool Incrementar) {
  if (!enlazado_) return;
  auto* barra = control<QProgressBar>("pBar01", true);
  rango_.Estado(Valor, Incrementar);
  barra->setValue(std::clamp(rango_.Valor(), barra->minimum(), barra->maximum()));
  repintar();
}

void clsControlesFormProgreso::Titulo(const QString& Texto) {
  if (!enlazado_) return;
  if (auto* l = control<QLabel>("lblProceso", false))
    l->setText(Texto.isEmpty() ? QString::fromUtf8(kTituloPredeterminado) : Texto);
}

void clsControlesFormProgreso::HabilitarSalida(bool Habilitar) {
  salida_ = Habilitar;
  if (!enlazado_) return;
  if (auto* b = control<QAbstractButton>("bCerrar", false)) b->setEnabled(Habilitar);
}

bool clsControlesFormProgreso::GuardarLog(const QString& Titulo) {
  if (!ventana_) throw ErrorVB(kSinObjeto, kFuente, QStringLiteral("No hay ventana de progreso"));
  auto* t = control<QPlainTextEdit>("txtProceso", true);
  return ArchivoLogProgreso::Guardar(t->toPlainText(), Titulo, ArchivoLogProgreso::MomentoServidor());
}
