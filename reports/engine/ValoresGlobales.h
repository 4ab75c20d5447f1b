#pragma once
#include <QString>

#include "OpcionesDocumento.h"

class EstadoReportes;
class clsDB;

// The values the reports read once, at the end of each service object's
// creation: the document options of the database variables and the
// current company's header data.
class ValoresGlobales {
 public:
  // Reloads both into the library-wide state.
  static void CargarValoresGlobales(EstadoReportes& estado);
  // The five options; a missing variable or a value out of its range gives 0.
  static OpcionesDocumento LeerOpcionesDocumento(clsDB& db);

  // "Tlf. " and the phones in Venezuela ("ve", any case), "Tel. " elsewhere;
  // empty without phones.
  static QString TextoTelefonosCompania(const QString& telefonos, const QString& pais);
  // The id after its country's name for it ("RIF: ", "RNC: ", "RFC: ",
  // "NIT: ", "RUC: "); alone when the country is not known; empty without
  // an id.
  static QString TextoRIFCompania(const QString& rif, const QString& pais);
};
