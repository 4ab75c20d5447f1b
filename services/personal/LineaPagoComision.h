#pragma once
#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include <optional>

#include "numeros/Monto.h"

// A staff row of a valid service order's instalment as the commission
// payment window lists it: the generated commission (or, while it is not
// generated, its estimate) with the instalment's price and costs. Rates
// are fractions (0.05 is 5 %); an empty value was NULL.
struct LineaPagoComision {
  qint32 idOrdenServicioDetallePersonal = 0;  // cpoCODIGO
  qint32 idCuota = 0;                         // cpoNUMEROCUOTA
  QString idPersonal;                         // cpoCODIGOPERSONAL
  QString idRol;                              // cpoROL
  std::optional<Monto> Calculado;             // cpoCALCULADO
  std::optional<Monto> PorcentajeCalculado;
  std::optional<Monto> MontoParticipacion;
  std::optional<Monto> PorcentajeParticipacion;
  std::optional<Monto> Calculado_Est;
  std::optional<Monto> PorcentajeCalculado_Est;
  std::optional<Monto> MontoParticipacion_Est;
  std::optional<Monto> PorcentajeParticipacion_Est;
  QString Nombre;                    // cpoNOMBRE, the staff member's
  QString idItem;                    // cpoCODIGOITEM
  QString DescripcionItem;           // cpoDESCRIPCIONITEM
  qint32 idOrden = 0;                // cpoDETALLE_CODIGOSERVICIO
  qint32 idOrdenServicioDetalle = 0;
  std::optional<Monto> Precio;       // cpoPRECIO, the instalment
  std::optional<Monto> CostoTDC;     // cpoCOSTOTDC
  std::optional<Monto> CostoItem;    // cpoCOSTOITEM
  std::optional<Monto> CostoInsumos;
  std::optional<Monto> CostoBaseInsumos;
  std::optional<Monto> CostoLab;
  QString Paciente;                  // cpoPACIENTE
  QDateTime Fecha;                   // cpoFecha, the order's creation
};
