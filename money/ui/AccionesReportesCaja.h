#pragma once
#include <QString>
#include <QtGlobal>

#include "caja/SesionCaja.h"
#include "reportes/MenuReportesCaja.h"
#include "ventana/OperacionesVentanaCaja.h"

class IDialogosCaja;
class clsDB;

// The register window's report menu and its receipt button, read off the
// window that asks: its caption titles the reports and its register
// choice names the register. Neither writes a movement.
class AccionesReportesCaja {
 public:
  // The menu item `c.opcion` for the register acted on. True when a report
  // was handed on or printed.
  static bool Reporte(clsDB& db, const SesionCaja& sesion, IDialogosCaja& dialogos,
                      const OperacionesVentanaCaja::Contexto& c, MenuReportesCaja::Entorno entorno);
  // The name the register choice gives the register: the text shown for a
  // choice other than the workstation's own, else the code.
  static QString NombreCaja(const OperacionesVentanaCaja::Contexto& c);
};
