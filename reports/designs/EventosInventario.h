#pragma once
#include <QString>

class ReporteGrafico;

// The code of the built-in designs of inventory, transfers, adjustments, serials, price lists, tags and bar codes: hooks added by design
// name at start-up.
class EventosInventario {
 public:
  static void Registrar();

  // The serial counts the item and depot headers of the serial movements
  // show, read ahead from the run's data when it starts.
  static void ContarSerialesAdelantados(ReporteGrafico& reporte);
  // Before a header of the serial movements is laid out: its group's count.
  static void MostrarCuentaSeriales(ReporteGrafico& reporte, const QString& seccion);

  // The item movement prints its components' lines only under a composite
  // line, and only when the run asked for them (the Detail left visible).
  static void RecordarDetalleComponentes(ReporteGrafico& reporte);
  static void MostrarComponentes(ReporteGrafico& reporte, const QString& seccion);
};
