#pragma once
#include <QDate>
#include <QList>
#include <QString>

class clsDB;
class clsSQLSyntaxEngine;

// Which sales documents of a period a fiscal book covers: those not issued
// on a fiscal printer, those issued on the printers ticked, or both; and
// whether credit and debit notes go to the end of the book.
class FiltroImpresorasFiscales {
 public:
  struct Impresora {
    QString serial;
    bool marcada = true;
    bool operator==(const Impresora&) const = default;
  };

  bool sinImpresora = true;   // documents not issued on a fiscal printer
  bool conImpresora = true;   // documents issued on the printers ticked
  bool notasAlFinal = false;
  QList<Impresora> impresoras;

  // The serials used in the period, first to last day inclusive.
  static QString ConsultaSeriales(const QDate& desde, const QDate& hasta, const clsSQLSyntaxEngine& sql);

  // The state of a fresh preparation over those serials: every serial and
  // both include boxes ticked, the notes box clear.
  static FiltroImpresorasFiscales Preparado(const QStringList& seriales);

  // Prepares the filter over the serials the period used, read forward
  // only (a failure is shown by the database layer): true when the query
  // ran; otherwise no serial is listed. Either way the include boxes are
  // ticked and the notes box cleared.
  static bool Preparar(clsDB& db, const QDate& desde, const QDate& hasta, FiltroImpresorasFiscales& filtro);

  // On accepting: when nothing would be included (neither box ticked, or
  // only the printers box with no printer ticked), the box of documents
  // without a printer is ticked again, so a book never covers everything
  // by accident. True when it changed anything.
  bool Validar();

  // " AND (D.SerialImpresoraFiscal IS NULL OR D.SerialImpresoraFiscal =
  // '...') " over the documents under the alias D; empty when nothing is
  // restricted.
  QString CondicionSQL(const clsSQLSyntaxEngine& sql) const;

  bool operator==(const FiltroImpresorasFiscales&) const = default;
};
