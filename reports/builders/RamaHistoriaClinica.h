#pragma once
#include <QString>

#include "querybuilder/RamaReporte1.h"

class ConsultaListadoReporte;
class clsSQLSyntaxEngine;

// Report 130, "Consultorio - Historia Clínica": the clinical record of one
// patient of one customer (personal data, guardian, family and personal
// medical history, dental examination) with the patient's initial and
// final dental chart placed as the subreports of SR1 and SR2 (report 129).
// The caller names the customer and the patient by their codes; a code
// left empty finds no patient and the record prints empty.
class RamaHistoriaClinica : public RamaReporte1 {
 public:
  static constexpr int kHistoriaClinica = 130;
  static constexpr int kRanuraInicial = 1;
  static constexpr int kRanuraFinal = 2;

  DeclaracionParametros Declaracion(const QString& clave) const override;
  bool Preparar(LlamadaReporte1& llamada) override;

  // The record of the patient, the codes bound (an empty one as NULL).
  static void Consulta(const clsSQLSyntaxEngine& s, const QString& idCliente, const QString& idPaciente,
                       ConsultaListadoReporte& q);
  // One yes/no/unknown answer as text: "Si" for a stored 1, "No" for any
  // other value, "No sabe" for NULL, under the column's name (without its
  // table) and "SNN"; a comma after it when conComa.
  static QString CampoSiNoNoSabe(const clsSQLSyntaxEngine& s, const QString& campo, bool conComa);
  // The age in completed years at the server's current day, through the
  // dialect's own date functions; NULL without a birth date.
  static QString EdadAnnos(const clsSQLSyntaxEngine& s, const QString& campo);
};
