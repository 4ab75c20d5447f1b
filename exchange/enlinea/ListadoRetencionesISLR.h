#pragma once
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <QVector>
#include <QtGlobal>

#include "numeros/Monto.h"

class IInfoFiscalCliente;
class clsDB;
class clsSQLSyntaxEngine;

// The income-tax withholdings a company declares for one month: those of
// valid, not annulled payments to a supplier, of the first XML kind, whose
// declaration month is the one asked, in the order of their voucher date and
// number (the declaration keeps that order). Each row says whether its
// supplier's tax id is a RIF and whether every value the declaration needs
// is there.
class ListadoRetencionesISLR {
 public:
  struct Renglon {
    qint32 idPagoCuenta = 0;
    qint32 idPagoRetencion = 0;
    QDateTime fechaOperacion;  // the payment's date
    QString proveedor;
    QString rif;               // as stored
    QString rifDeclaracion;    // letter, eight digits and check digit
    QString correlativo;       // the voucher number; empty when none
    qint32 codigoXML = 0;
    QString concepto;
    Monto porcentaje;          // the stored fraction times 100 (3 for 0.03)
    Monto base;
    QString documento;         // invoice numbers as stored
    QString control;           // control numbers as stored
    bool rifValido = false;

    // What the "Código" column shows: the voucher number, else the
    // internal number.
    QString CodigoVisible() const;
    // A row the declaration cannot take: a tax id that is not a RIF, or no
    // payment date.
    bool ConError() const { return !rifValido || !fechaOperacion.isValid(); }
  };

  // The listing's statement; the company's code and the month's first day
  // are bound to its two placeholders, as the withholdings were written.
  static QString Consulta(const clsSQLSyntaxEngine& s);
  // The month as year and two-digit month: May 2018 gives 201805.
  static QString PeriodoTexto(const QDate& mes);
  // Recognises a tax id; when it is a RIF rewrites `texto` in its
  // declaration form (no separators) and answers true.
  static bool ValidarRIF(IInfoFiscalCliente& identidad, QString& texto);
  // The stored fraction (DECIMAL text or the double SQLite gives) times 100,
  // exactly, rounded half to even to four decimals.
  static Monto PorcentajeDeFraccion(const QVariant& fraccion);

  // Reads the month's rows; false (rows untouched) when the statement
  // failed.
  static bool Leer(clsDB& db, const QString& compania, const QDate& mes, IInfoFiscalCliente& identidad,
                   QVector<Renglon>& filas);
};
