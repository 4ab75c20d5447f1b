#pragma once
#include <QDateTime>
#include <QString>

#include "ConsultaListadoReporte.h"

struct AlcanceCompania;
class IAplicacion;
class clsSQLSyntaxEngine;

// The purchases book's query, shared by the book (37) and the summary by
// origin and tax rate printed inside it (48): one row per tax line of every
// purchase marked fiscal and registered in the period, in the report's
// company and branch. The summary composes it again from the same typed
// period, so no text of one report ever reaches the other's query.
class ConsultaLibroCompras {
 public:
  // The select, its joins and its conditions, without an ordering. The
  // period is on the registration date, whole days from desde to hasta.
  static ConsultaListadoReporte Base(const clsSQLSyntaxEngine& s, const AlcanceCompania& alcance,
                                     const QDateTime& desde, const QDateTime& hasta);
  // The book's order: by invoice date (ties by purchase and tax).
  static QString OrdenLibro();
  // The summary's order: imports first, then by tax code.
  static QString OrdenResumen();

  // The month of the given day, first to last day: the period of an
  // unattended run.
  static void MesDelDia(const QDate& dia, QDateTime& desde, QDateTime& hasta);

  // The company's fiscal data for the book's heading: "RIF: ",
  // "DOMICILIO FISCAL: " and "TELEFONOS: " lines, each with CR LF and only
  // when its value is not empty.
  static QString DatosFiscalesCompania(IAplicacion* app);
};
