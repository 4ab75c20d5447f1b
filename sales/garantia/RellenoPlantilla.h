#pragma once
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>
#include <vector>

#include "garantia/PaqueteZip.h"

// Fills a word-processor template (OpenDocument text or Word, plain or
// template kind, with or without macros) into a new document: every field
// written "{{Nombre}}" in the text of the body, the headers and the footers
// takes its value, even where the word processor split the field over
// several runs of differently formatted text; a named field of the word
// processor takes it too (Word's text form fields, OpenDocument's input
// fields by their description and user fields by their name). A value keeps the
// formatting of the text where its field begins; its line breaks become
// line breaks of the document. The result is always an ordinary document:
// a template kind becomes a document kind, and the macros of a template are
// left out, so filling never runs them and opening the result cannot either.
class RellenoPlantilla {
 public:
  enum class Formato { Desconocido, OpenDocument, Word };
  using Campos = QList<QPair<QString, QString>>;

  // Field names compare without regard to case; a field of the template
  // with no value stays as it is, a value with no field is skipped.
  // destino is replaced only when the whole document was written.
  bool Rellenar(const QString& plantilla, const QString& destino, const Campos& campos);
  // The same in two steps: the template is read (and its format known,
  // for the name of the document), then the document is written.
  bool Cargar(const QString& plantilla);
  bool Escribir(const QString& destino, const Campos& campos);

  // One XML part of the given format, filled in place. False when it is not
  // well-formed XML. With yaLlenos, a named field of the word processor
  // whose name (in lower case) is in it is left as it is, and every name
  // filled is added to it.
  static bool RellenarParte(QByteArray& xml, Formato formato, const Campos& campos, QStringList* usados = nullptr,
                            QSet<QString>* yaLlenos = nullptr);

  // When set, a named field of the word processor takes its value only at
  // the first place of that name in the document (the main text, then the
  // headers and footers); later fields of the same name stay as they are.
  // "{{Nombre}}" fields are filled wherever they are, either way.
  void EstablecerSoloPrimerCampo(bool v) { soloPrimerCampo_ = v; }

  // What the last Rellenar found: the format of the template, the fields
  // filled, and why it failed.
  Formato FormatoPlantilla() const { return formato_; }
  const QStringList& CamposUsados() const { return usados_; }
  const QString& Motivo() const { return motivo_; }
  // The file extension of the document made from the last template.
  QString Extension() const;

 private:
  std::vector<PaqueteZip::Parte> partes_;
  Formato formato_ = Formato::Desconocido;
  QStringList usados_;
  QString motivo_;
  bool soloPrimerCampo_ = false;
};
