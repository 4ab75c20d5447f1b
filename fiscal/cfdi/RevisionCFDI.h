#pragma once
#include <QByteArray>
#include <QDate>
#include <QString>
#include <QVariantList>
#include <QtGlobal>

#include <optional>
#include <vector>

#include "cfdi/FilaRevisionCFDI.h"
#include "cfdi/FiltroRevisionCFDI.h"

class clsDB;

// The review of the electronic invoices of one company and branch: the
// list by date range, customer and state, the state of one document (what
// may be done with it), the file name proposed for its XML and the saving
// of that XML. Everything asks the review's right first: without it nothing
// is read and nothing is written. Values are bound; nothing here opens a
// transaction.
class RevisionCFDI {
 public:
  // "Revisar CFDI".
  static constexpr qint32 kPermiso = 26182;

  // Background tints of a row: not stamped, stamped and sent, cancelled.
  static constexpr qint32 kColorSinTimbrar = 16765650;  // RGB (210, 210, 255)
  static constexpr qint32 kColorEnviado = 13828050;     // RGB (210, 255, 210)
  static constexpr qint32 kColorCancelado = 13816575;   // RGB (255, 210, 210)

  // What the selected document allows.
  struct Seleccion {
    qint32 documento = 0;  // 0: none of this company and branch
    bool timbrar = false;
    bool imprimir = false;
    bool guardar = false;
  };

  // A query ready to be opened: text with "?" and the values in order.
  struct Consulta {
    QString sql;
    QVariantList valores;
  };

  RevisionCFDI(clsDB& db, QString compania, QString sede);

  // Asks the right (a supervisor may authorise it; a refusal is shown
  // once). Remembered for the life of the object.
  bool Autorizar();
  bool Autorizado() const { return autorizado_; }

  // The list query (documento 0 or less: the filter's range, customer and
  // states; otherwise that one document, whatever the filter), with the XML
  // when asked.
  Consulta ConsultaCFDI(qint32 documento, bool conXML, const FiltroRevisionCFDI& filtro) const;
  // The invoices of the filter, oldest first. False when not authorised or
  // the query could not be opened (the list is then empty).
  bool Listar(const FiltroRevisionCFDI& filtro, std::vector<FilaRevisionCFDI>& filas);
  // One document of this company and branch; nothing when it is not one of
  // its invoices, the query failed or the right is missing.
  std::optional<FilaRevisionCFDI> Leer(qint32 documento, QByteArray* xml = nullptr);
  // What may be done with document n (below 1: nothing selected). A stamp
  // is asked only of an invoice without one; a stamped invoice is saved,
  // and printed or sent while it is in force: a cancelled invoice is never
  // handed to a customer again.
  Seleccion Seleccionar(qint32 n);

  // The customer's name; empty when unknown or empty code.
  QString NombreCliente(const QString& idCliente);

  // Saves the document's XML to the file. False with the reason when there
  // is no such invoice, it has no file, or the file could not be written
  // (an existing file is then left as it was).
  bool GuardarXML(qint32 documento, const QString& ruta, QString& error);

  // Later day last.
  static void OrdenarFechas(QDate& desde, QDate& hasta);
  // The folio without its braces (the UUID).
  static QString QuitarLlaves(const QString& folio);
  // Without the characters a file name cannot hold or that would lead
  // elsewhere ("/", "\", ":", "*", "?", quotes, "<", ">", "|", controls),
  // and without leading dots.
  static QString SinCaracteresDeRuta(const QString& parte);
  // date "yyyyMMdd", "_", issuer RFC, "_", receiver RFC, "_", UUID, ".xml"
  // (each part as SinCaracteresDeRuta leaves it).
  static QString NombreArchivoXML(const QDate& fecha, const QString& rfcEmisor, const QString& rfcReceptor,
                                  const QString& folio);
  // The tint of a row; nothing for the grid's own colour.
  static std::optional<qint32> ColorFila(const FilaRevisionCFDI& f);
  // "Cancelado", "Timbrado" or "Sin timbrar".
  static QString TextoEstado(const FilaRevisionCFDI& f);

 private:
  clsDB& db_;
  QString compania_;
  QString sede_;
  bool autorizado_ = false;
};
