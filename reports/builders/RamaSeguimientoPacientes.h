#pragma once
#include <QDate>
#include <QString>

#include "querybuilder/RamaReporte1.h"

class ConsultaListadoReporte;
class clsSQLSyntaxEngine;

// Report 116, "Servicios - Historial Servicio - Cliente": the patients who
// received services of two chosen departments and whose newest valid
// order is older than a cut-off day, newest first, to be called for
// follow-up. One row per holder, patient and history, with the count of
// service-line instalments of those departments and the first and last
// order day. The follow-up dialog asks the departments, the cut-off day
// and whether only patients with an open history are listed.
//
// Holders are told apart by their code: two customers of the same name
// are two rows, never one.
class RamaSeguimientoPacientes : public RamaReporte1 {
 public:
  static constexpr int kSeguimientoPacientes = 116;

  // Nothing from the caller: the dialog asks everything.
  DeclaracionParametros Declaracion(const QString& clave) const override;
  bool Preparar(LlamadaReporte1& llamada) override;

  struct Seguimiento {
    QString departamento1;
    QString departamento2;
    QDate fechaCorte;
    bool soloHistoriasAbiertas = true;
  };
  static void Consulta(const clsSQLSyntaxEngine& s, const Seguimiento& p, ConsultaListadoReporte& q);
};
