#pragma once
#include <QString>
#include <QtGlobal>

#include <optional>

class clsDB;
class clsSQLSyntaxEngine;

// A supplier's credit or debit note booked as a purchase adjusts the
// purchase it names: the supplier's document of the same company whose
// number the note carries as its affected document. The fiscal credit the
// note takes away or adds is of the same nature as that purchase's, so the
// note follows the purchase's fully deductible credit: the posting writes
// it, the purchase window shows it and the VAT return counts it so, also
// for a note stored before it followed its purchase.
class CompraAfectadaNota {
 public:
  // A credit note (6) or a debit note (5) of a supplier.
  static bool EsNota(qint32 tipoDocumento);

  // Whether the purchase that the supplier's note affects gives a fully
  // deductible fiscal credit; none when the company keeps no fiscal
  // purchase of that supplier with that number, or when it cannot be read
  // (then `error` is set).
  static std::optional<bool> CreditoDeducible(clsDB& db, const QString& idCompania, const QString& idProveedor,
                                              const QString& documentoAfectado, bool* error = nullptr);

  // The condition, on the purchase or note of alias `c` of a SELECT over
  // Compras, that its fiscal credit is fully deductible: a note whose
  // purchase is found takes that purchase's mark, anything else its own.
  // The right to fiscal credit itself is the row's own and is not part of
  // it.
  static QString CondicionDeducible(const clsSQLSyntaxEngine& s, const QString& c);
};
