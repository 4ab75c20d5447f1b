#pragma once
#include <QString>
#include <QtGlobal>

class clsSQLSyntaxEngine;

// A sale document's number as the tills, the printed documents, the books,
// the lists and the account statements spell it, so that a customer reads
// one number wherever it appears: the series prefix followed by the number
// with leading zeros, five digits at least (a longer number keeps all of
// its digits). In the Dominican Republic a series whose prefix is a fiscal
// voucher's series and type ("B01", "B02", "B14") numbers NCFs, each its
// prefix and an eight-digit sequence ("B0100000001"), and an electronic
// voucher's ("E31") one of ten. This is the spelling only: the prefix and
// the number stay stored as they were issued.
//
// Countries are codes in any case ("DO", "do"); an empty code is the
// current company's country.
class FormatoNumeroDocumento {
 public:
  static constexpr int kDigitos = 5;
  static constexpr int kDigitosNCF = 8;
  static constexpr int kDigitosECF = 10;

  // The digits the number takes behind this prefix in the country.
  static int Digitos(const QString& prefijo, const QString& pais = {});

  static QString Texto(const QString& prefijo, qint64 numero, const QString& pais = {});
  // The number as a row's text gives it; a text that is not a whole number
  // (none read) is kept as it is.
  static QString Texto(const QString& prefijo, const QString& numero, const QString& pais = {});

  // The same spelling of two columns (or expressions) in the dialect: NULL
  // where the number is NULL; a NULL prefix is no text.
  static QString SQL(const clsSQLSyntaxEngine& s, const QString& prefijo, const QString& numero,
                     const QString& pais = {});
};
