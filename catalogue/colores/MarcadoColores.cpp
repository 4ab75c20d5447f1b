/*
 * Builds the markup of a colour entry, as a 25-wide swatch with its name or as plain text for the
 * empty choice.
 */
#include "colores/MarcadoColores.h"

QString MarcadoColores::kNoAplica() { return QStringLiteral("(No Aplica)"); }

// The key comes without the # sign, which is added here: FF8000 becomes #FF8000.
QString MarcadoColores::TextoColor(const QString& idColor, const QString& descripcion) {
  return QStringLiteral("<StackPanel Orientation='Horizontal'><Border Background='#") + idColor +
         QStringLiteral("' Width='25' Margin='1,1,10,1' /><TextBlock VerticalAlignment='Center'>") + descripcion +
         QStringLiteral("</TextBlock></StackPanel>");
}

QString MarcadoColores::TextoNoAplica() {
  return QStringLiteral("<TextBlock VerticalAlignment='Center'>") + kNoAplica() + QStringLiteral("</TextBlock>");
}
