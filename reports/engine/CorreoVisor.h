#pragma once
#include <QString>

class clsDB;
class clsRecordset;

// What the viewer's e-mail button reads from the report's own data: the
// recipient, body and subject a document report carries in its
// "cpoEmail_" columns, and the electronic document's XML to attach.
class CorreoVisor {
 public:
  struct Datos {
    int tipoDestinatario = 1;
    QString codigoDestinatario;
    QString cuerpo;
    QString asunto;
    qint64 numeroDocumento = 0;
    QString tipoDocumento;
  };

  // The e-mail values of the report's rows. They are taken (from the last
  // row) only when every row names one and the same document and
  // recipient; a listing of several documents, or a report without these
  // columns, mails to kind 1 with nothing else filled in. The recordset is
  // left on its last row.
  static Datos LeerDatos(clsRecordset* rs);

  // The file name of an electronic document's XML in carpeta:
  // "YYYYMMDD_<company tax id>_<document tax id>.xml", with anything that
  // does not belong in a file name (separators, braces...) dropped.
  static QString NombreArchivoXML(const QString& carpeta, const QDate& expedicion, const QString& rifCompania,
                                  const QString& identificadorFiscal);

  // Writes the stored XML of document numero of that kind into carpeta;
  // the file's path, or empty when the document has none or it could not
  // be written (then "No se pudo extraer el documento" is shown).
  static QString ExtraerDocumentoXML(clsDB& db, qint64 numero, const QString& tipo, const QString& carpeta,
                                     const QString& rifCompania);
};
