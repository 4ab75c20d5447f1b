#pragma once
#include <QString>
#include <QtGlobal>

// The sales documents' numbering as the invoice driver reserves its folio:
// the next number of a document kind's series for the current company and
// branch, stored as used at once (the folio is written in the sealed file
// before the document is posted). The sales documents install the real
// one; until then no folio is given and no invoice can be made.
class IFolioCFDI {
 public:
  virtual ~IFolioCFDI() = default;
  // tipoDocumento 0 invoice, 6 credit note. False with the reason, or with
  // an empty one when the user cancelled the series question.
  virtual bool ObtenerCorrelativo(qint32 /*tipoDocumento*/, qint32& /*numero*/, QString& /*prefijo*/,
                                  QString& motivo) {
    motivo = QStringLiteral("La numeración de documentos de venta no está disponible en esta instalación.");
    return false;
  }
};
