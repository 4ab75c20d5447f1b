/*
 * Adds ten widths of a bold M to the caption's own, so an empty caption still gets those ten.
 */
#include "ui/AnchoTitulo.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>

int AnchoTitulo::Minimo(const QString& titulo) {
  QFont negrita = QApplication::font();
  negrita.setBold(true);
  const QFontMetrics m(negrita);
  return m.horizontalAdvance(titulo) + 10 * m.horizontalAdvance(QLatin1Char('M'));
}
