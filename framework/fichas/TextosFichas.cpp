/*
 * Looks up card texts in the string table and supplies a product name when Qt's application name
 * is empty.
 */
#include "fichas/TextosFichas.h"

#include <QCoreApplication>

#include "texto/TablaCadenas.h"

QString TextosFichas::texto(int id) { return TablaCadenas::zelVuzazir().texto(id); }

QString TextosFichas::producto() {
  const QString n = QCoreApplication::applicationName();
  return n.isEmpty() ? QStringLiteral("Velmora") : n;
}
