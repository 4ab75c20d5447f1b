/*
 * Maps the stored model text to a model and gives the print widths that depend on it.
 */
#include "drivers/epson/ModeloEpson.h"

ModeloEpson::Modelo ModeloEpson::Desde(const QString& texto) {
  const QString t = texto.trimmed().toUpper();
  if (t == QStringLiteral("PF300")) return PF300;
  if (t == QStringLiteral("PT100")) return PT100;
  // An empty or unknown text lands here too, so reading the model never fails.
  return PF220;
}

QString ModeloEpson::Nombre(Modelo m) {
  switch (m) {
    case PF300: return QStringLiteral("PF300");
    case PT100: return QStringLiteral("PT100");
    default: return QStringLiteral("PF220");
  }
}

int ModeloEpson::AnchoNombre(Modelo m, qint32 modo) {
  // The mode matters only to the other two models, which get 20 columns in mode 0 and 38
  // otherwise.
  if (m == PF300) return 38;
  return modo == 0 ? 20 : 38;
}

int ModeloEpson::AnchoDescripcion(Modelo m) { return m == PF300 ? 38 : 20; }

int ModeloEpson::ColumnasTextoLibre(Modelo m) { return m == PF300 ? 50 : 40; }

int ModeloEpson::LineasTextoLibre(Modelo) { return 3; }

int ModeloEpson::AnchoNoFiscal(Modelo) { return 40; }
