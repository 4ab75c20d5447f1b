#pragma once
#include <QString>
#include <QtGlobal>

// How a text popup looks. Colours are the old colour values (0x00BBGGRR);
// -1 means the viewer's own colour.
struct EstiloEmergente {
  QString cara = QStringLiteral("Arial");
  QString tamano = QStringLiteral("10");
  bool negrita = false;
  bool cursiva = false;
  bool subrayado = false;
  qint32 colorTexto = -1;
  qint32 colorFondo = -1;

  // Face, ", ", size, ", ascii, ", then "Bold ", "Italic " and "Underline"
  // for the styles set: "Arial, 8, ascii, ".
  QString TextoFuente() const {
    QString t = cara + QStringLiteral(", ") + tamano + QStringLiteral(", ascii, ");
    if (negrita) t += QStringLiteral("Bold ");
    if (cursiva) t += QStringLiteral("Italic ");
    if (subrayado) t += QStringLiteral("Underline");
    return t;
  }
};
