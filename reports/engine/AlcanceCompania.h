#pragma once
#include <QString>

class IAplicacion;

// The company a report run is limited to, with the header data of that
// company: code, branch and inventory (empty means not restricted) and the
// texts the report header shows. A run takes its own copy, so a company
// chosen in the launcher limits the launcher's runs and nobody else's.
struct AlcanceCompania {
  QString CompaniaCodigo;
  QString CompaniaSede;
  QString CompaniaInventario;
  QString CompaniaNombre;
  QString CompaniaNombreFiscal;
  QString CompaniaDireccion;
  QString CompaniaTelefonos;
  QString CompaniaRIF;
  QString CompaniaPieDocumento;
  QString CompaniaPais;

  // The program's current company and branch, as the application gives them.
  static AlcanceCompania DeAplicacion(const IAplicacion& aplicacion);
  // No company, branch nor inventory: the reports see every row.
  bool SinRestriccion() const;

  bool operator==(const AlcanceCompania&) const = default;
};
