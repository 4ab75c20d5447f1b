#pragma once
#include <QString>

#include "garantia/RellenoPlantilla.h"

// A document made from a word-processor template (OpenDocument text or
// Word): the template is read, its named fields take their texts, and the
// new document, written to the private export folder, is opened with the
// desktop's word processor for the user to print or save. The calling
// order: IniciarPlantilla; when it returned true, one LlenarCampo per field;
// FinalizarPlantilla.
class clsExportarWordEstandar {
 public:
  // Reads the template. False, after telling the user which file could not
  // be opened, when it is missing, unreadable or not a document.
  bool IniciarPlantilla(const QString& rutaArchivo);
  // The first named field of the template whose name equals NombreCampo
  // without regard to case takes Contenido (line breaks CR LF or LF); later
  // fields of that name keep theirs, and a name the template lacks changes
  // nothing. A second call for the same name replaces the first one's text.
  void LlenarCampo(const QString& NombreCampo, const QString& Contenido);
  // Writes the document and opens it. False when no template was read, the
  // document could not be written, or no word processor opened it (the
  // user is told the last two).
  bool FinalizarPlantilla();

  // The document FinalizarPlantilla wrote (empty before).
  const QString& RutaDocumento() const { return rutaDocumento_; }

 private:
  RellenoPlantilla relleno_;
  bool iniciada_ = false;
  QString plantilla_;
  RellenoPlantilla::Campos campos_;
  QString rutaDocumento_;
};
