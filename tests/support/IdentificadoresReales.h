#pragma once
// Identifiers of the form and width the program writes, for the tests'
// stations, users and documents: a column narrower than what a shop writes
// then fails in a test on the server, which refuses a text longer than its
// column, and not at the shop. A station is known by the GUID in braces it
// keeps in its registry (38 characters); a user's code, a company's and a
// lot's fill their 12 characters; an item's, a customer's and a supplier's
// their 20; a document's number is its series prefix of 20 followed by the
// ten digits of the largest number a counter gives; a serial is as long as
// a line keeps it.
#include <QString>

namespace reales {

// The station numbered n (1 to 9999): each number its own identifier.
inline QString Estacion(int n = 1) {
  return QStringLiteral("{6F9619FF-8B86-D011-B42D-00C04FC9%1}").arg(n, 4, 10, QLatin1Char('0'));
}
inline constexpr int kAnchoEstacion = 38;
// The first two, for tables of cases and statements written out whole.
inline constexpr char kEstacion1[] = "{6F9619FF-8B86-D011-B42D-00C04FC90001}";
inline constexpr char kEstacion2[] = "{6F9619FF-8B86-D011-B42D-00C04FC90002}";

inline QString Usuario() { return QStringLiteral("SUPERVISORA1"); }
inline QString Compania() { return QStringLiteral("DISTRIBUIDOR"); }
inline QString Lote() { return QStringLiteral("L2026-12-31A"); }
inline QString Item() { return QStringLiteral("ART-0000000000000001"); }
inline QString Cliente() { return QStringLiteral("J-000000001-CLIENTE1"); }
inline QString Proveedor() { return QStringLiteral("J-000000002-PROVEED1"); }
// A serial as long as a line's serial is kept (75 characters).
inline QString Serial() { return QStringLiteral("SN-") + QString(72, QLatin1Char('7')); }
inline QString Serie() { return QStringLiteral("SERIE-CAJA01"); }
inline QString Prefijo() { return QStringLiteral("FACT-SUC01-CAJA0001-"); }
inline constexpr qint64 kNumeroMayor = 2147483647;
// The prefix and the largest number as a document spells them.
inline QString NumeroDocumento() { return Prefijo() + QString::number(kNumeroMayor); }

}  // namespace reales
