/*
 * Writes a window's state and place, and its size if resizable, to the registry under names built
 * from its Tag, and reads them back. Loading starts from the window's current geometry, so a
 * missing value leaves that part as it was. The place is then corrected against the screen before
 * it is applied.
 */
#include "ui/PosicionVentana.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "diseno/ui/ZelC_ConfiguracionesVentana.h"
#include "utilidades/Registry.h"

namespace {

const QString kWS = QStringLiteral("_WS");
const QString kH = QStringLiteral("_H");
const QString kW = QStringLiteral("_W");
const QString kT = QStringLiteral("_T");
const QString kL = QStringLiteral("_L");

QString seccion() { return QString::fromLatin1(PosicionVentana::kSeccion); }

bool leerNumero(const QString& nombre, int& valor) {
  QVariant v;
  int tipo = Registry::kTipoNumero;
  // valor goes in as the default and is assigned here only after a successful conversion, so
  // callers load it with their fallback first.
  if (!Registry::LeerValorRegistro(seccion(), nombre, v, tipo, valor)) return false;
  bool ok = false;
  const int n = v.toInt(&ok);
  if (ok) valor = n;
  return ok;
}

QRect pantalla(const QWidget* v) {
  const QScreen* s = v->screen() ? v->screen() : QGuiApplication::primaryScreen();
  return s ? s->geometry() : QRect(0, 0, 1366, 768);
}

}  // namespace

void PosicionVentana::GuardarPosicionVentana(QWidget* Ventana) {
  if (!Ventana) return;
  const QString tag = ZelC_ConfiguracionesVentana::Tag(Ventana);
  if (tag.isEmpty()) return;
  const Qt::WindowStates estado = Ventana->windowState();
  // Minimised wins when both flags are set.
  const int ws = (estado & Qt::WindowMinimized) ? 1 : (estado & Qt::WindowMaximized) ? 2 : 0;
  Registry::GuardarValorRegistro(seccion(), tag + kWS, QString::number(ws), Registry::kTipoTexto);
  // A minimised or maximised window stores its state alone, so the last normal size and place stay
  // on record.
  if (ws != 0) return;
  if (ZelC_ConfiguracionesVentana::EsRedimensionable(Ventana)) {
    Registry::GuardarValorRegistro(seccion(), tag + kH, Ventana->height(), Registry::kTipoNumero);
    Registry::GuardarValorRegistro(seccion(), tag + kW, Ventana->width(), Registry::kTipoNumero);
  }
  // The place may lie beyond the left or top edge: it is kept with its sign.
  Registry::GuardarValorRegistro(seccion(), tag + kT, Ventana->y(), Registry::kTipoNumero);
  Registry::GuardarValorRegistro(seccion(), tag + kL, Ventana->x(), Registry::kTipoNumero);
}

void PosicionVentana::CargarPosicionVentana(QWidget* Ventana) {
  if (!Ventana) return;
  const QString tag = ZelC_ConfiguracionesVentana::Tag(Ventana);
  if (tag.isEmpty()) return;
  const QRect p = pantalla(Ventana);
  const bool redimensionable = ZelC_ConfiguracionesVentana::EsRedimensionable(Ventana);

  int ancho = Ventana->width();
  int alto = Ventana->height();
  // The size is read before the place because the edge checks below need ancho and alto.
  if (redimensionable) {
    leerNumero(tag + kH, alto);
    leerNumero(tag + kW, ancho);
  }
  int izquierda = Ventana->x();
  int arriba = Ventana->y();
  leerNumero(tag + kL, izquierda);
  if (izquierda > p.width()) izquierda = 0;
  // A place partly beyond an edge stays; one that would leave no part of
  // the window on the screen does not.
  if (izquierda + ancho <= 0) izquierda = 0;
  leerNumero(tag + kT, arriba);
  if (arriba > p.height()) arriba = 0;
  // A top of -300 with a height of 200 ends at -100, out of sight, and becomes 0; with a height of
  // 400 it stays.
  if (arriba + alto <= 0) arriba = 0;

  // Size and place are applied before the state, so a maximised window has normal bounds to return
  // to.
  if (redimensionable) Ventana->resize(ancho, alto);
  Ventana->move(izquierda, arriba);

  if (redimensionable) {
    QVariant v;
    int tipo = Registry::kTipoTexto;
    Registry::LeerValorRegistro(seccion(), tag + kWS, v, tipo, QStringLiteral("0"));
    // Text that is no number converts to 0, the normal state.
    const int ws = v.toString().trimmed().toInt();
    Qt::WindowStates estado = Ventana->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
    if (ws == 1) estado |= Qt::WindowMinimized;
    if (ws == 2) estado |= Qt::WindowMaximized;
    Ventana->setWindowState(estado);
  }
}
