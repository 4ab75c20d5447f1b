#pragma once
#include <QString>
#include <QtGlobal>

#include "IServicioReportes.h"

class clsSQLSyntaxEngine;

// What the goods window prints: the document's note through the report
// service (report 0 for an entry, 13 for an exit, previewed, the document
// as "n" and its number) and the list of the serials the document moved.
class ImpresionMercancia {
 public:
  static constexpr qint16 kReporteEntrada = 0;
  static constexpr qint16 kReporteSalida = 13;
  // The print menu's entries.
  enum Accion { kEtiquetas = 1, kNota = 2, kSeparador = 3, kSeriales = 4 };

  static IServicioReportes::Solicitud SolicitudNota(bool entrada, qint32 documento);
  // The serials of the document's movement rows: the row's number with
  // five digits, "_" and the serial as the key, then item, description,
  // brand, department, warehouse, serial and its hex form.
  static QString ConsultaSeriales(const clsSQLSyntaxEngine& s, bool entrada, qint32 documento);
  // The description prefix of the document's labels: its number and a
  // blank.
  static QString PrefijoEtiquetas(qint32 documento) { return QString::number(documento) + QStringLiteral(" "); }
};
