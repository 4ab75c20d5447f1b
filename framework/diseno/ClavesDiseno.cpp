/*
 * Builds the names under which window and list layouts are stored, by joining fixed pieces of
 * text. Saving and reading must both go through these functions with the same module, tag and
 * suffix, or the stored value is not found.
 */
#include "diseno/ClavesDiseno.h"

const QString ClavesDiseno::kModuloPrincipal = QStringLiteral("VELMORA");
const QString ClavesDiseno::kSeccionVentanas = QStringLiteral("Ventanas");
const QString ClavesDiseno::kSeccionListas = QStringLiteral("Listas");
const QString ClavesDiseno::kSufijoTouch = QStringLiteral("_Touch");

// These texts are part of the stored names, so changing one makes layouts already saved under it
// unreachable.
const QString ClavesDiseno::kEstado = QStringLiteral("_WS");
const QString ClavesDiseno::kAlto = QStringLiteral("_H");
const QString ClavesDiseno::kAncho = QStringLiteral("_W");
const QString ClavesDiseno::kArriba = QStringLiteral("_T");
const QString ClavesDiseno::kIzquierda = QStringLiteral("_L");

const QString ClavesDiseno::kArreglo = QStringLiteral("_OA");
const QString ClavesDiseno::kVista = QStringLiteral("_V");
const QString ClavesDiseno::kColumnaOrden = QStringLiteral("_SK");
const QString ClavesDiseno::kSentidoOrden = QStringLiteral("_SO");

QString ClavesDiseno::Columna(int n) { return QStringLiteral("_C") + QString::number(n); }
QString ClavesDiseno::Posicion(int n) { return QStringLiteral("_P") + QString::number(n); }

QString ClavesDiseno::Ventana(const QString& modulo, const QString& tag, const QString& item) {
  return modulo + tag + item;
}

QString ClavesDiseno::Lista(const QString& modulo, const QString& tag, const QString& sufijo, bool touch,
                            const QString& item) {
  // Module VELMORA, tag 35011, no suffix, touch and Columna(1) give VELMORA35011_Touch_C1.
  return modulo + tag + sufijo + (touch ? kSufijoTouch : QString()) + item;
}
