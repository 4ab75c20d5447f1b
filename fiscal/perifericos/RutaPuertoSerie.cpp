/*
 * Resolves a port setting by parsing it as COM and a number, then asking a look-up function for
 * that name; the short overload supplies one that reads the application's registry.
 */
#include "perifericos/RutaPuertoSerie.h"

#include <QVariant>

#include "aplicacion/Aplicacion.h"
#include "aplicacion/AplicacionActual.h"
#include "clsZelVuzazir.h"

int RutaPuertoSerie::NumeroCOM(const QString& puerto, bool* esCOM) {
  const QString t = puerto.trimmed();
  if (esCOM) *esCOM = false;
  if (!t.startsWith(QStringLiteral("COM"), Qt::CaseInsensitive)) return 0;
  bool ok = false;
  const int n = t.mid(3).trimmed().toInt(&ok);
  if (!ok) return 0;
  // Set apart from the number because "COM0" and a plain path both return 0.
  if (esCOM) *esCOM = true;
  return n;
}

QString RutaPuertoSerie::Resolver(const QString& puerto, const Buscador& buscar) {
  const QString t = puerto.trimmed();
  if (t.isEmpty()) return {};
  bool esCOM = false;
  const int n = NumeroCOM(t, &esCOM);
  if (!esCOM) return t;
  if (n < 1) return {};
  // The name is rebuilt from the number: " com 3 " looks up "COM3" and, unmapped, gives
  // "/dev/ttyS2".
  const QString nombre = QStringLiteral("COM%1").arg(n);
  const QString mapeada = buscar ? buscar(nombre).trimmed() : QString();
  if (!mapeada.isEmpty()) return mapeada;
  return QStringLiteral("/dev/ttyS%1").arg(n - 1);
}

QString RutaPuertoSerie::Resolver(const QString& puerto) {
  return Resolver(puerto, [](const QString& nombre) {
    Aplicacion* app = AplicacionActual::get();
    if (!app || !app->Zel()) return QString();
    QVariant v;
    app->Zel()->Registro_GetValor(kSeccion, nombre, v, eCadena, QString());
    return v.toString();
  });
}
