#pragma once
#include <QList>
#include <QString>
#include <QStringList>

#include "DocumentoReporte.h"

// The pages of a text-mode print (a ticket, a slip of a receipt or dot-
// matrix printer) laid out as a report document, one page a page, each
// line in a fixed-width font, the page as wide as its longest line and as
// tall as its lines: what the preview shows and exports to PDF when the
// workstation has no printer to send the text to.
class DocumentoTexto {
 public:
  static constexpr double kAnchoCaracter = 120;  // twips: a tenth of an inch
  static constexpr double kAltoLinea = 240;      // six lines an inch
  static constexpr double kMargen = 360;

  static DocumentoReporte Crear(const QList<QStringList>& paginas, const QString& nombre);
};
