#pragma once
#include <QDateTime>
#include <QString>

#include "querybuilder/RamaReporte1.h"

class ConsultaListadoReporte;
class clsSQLSyntaxEngine;

// Report 45, "Ventas - Relación de Documentos": the sales documents of one
// kind (delivery notes, quotations, orders or credit notes) dated in a
// period, of the program's current company, one line per document with
// its customer and amounts. An annulled sale's document shows with zero
// amounts and its mark, so the design's totals leave it out and count it.
// It asks the kind, then the period; declining either prepares nothing.
class RamaRelacionDocumentos : public RamaReporte1 {
 public:
  static constexpr int kRelacion = 45;

  bool Preparar(LlamadaReporte1& llamada) override;

  // The value of Documentos.Tipo of the option chosen (1 to 4); 0 for any
  // other.
  static qint32 TipoDocumento(qint32 opcion);
  // The option's text ("Notas de Entrega" ...); empty for any other.
  static QString TextoOpcion(qint32 opcion);

  // The documents of that kind dated from desde to hasta (whole days), of
  // realised sales of the company (an empty code matches none), by date,
  // number and document.
  static void Consulta(const clsSQLSyntaxEngine& s, const QString& compania, qint32 tipo, const QDateTime& desde,
                       const QDateTime& hasta, ConsultaListadoReporte& q);
};
