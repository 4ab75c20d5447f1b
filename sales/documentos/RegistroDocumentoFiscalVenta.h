#pragma once
#include "fiscal/IRegistroDocumentoFiscal.h"

// The document a fiscal printer printed, registered as the sale's issued
// document: the printer's number with its serial (the printer's own
// series), its daily closing, date and attached file. A sale that already
// has its document of the kind counts a reprint instead, so a retry after a
// registration whose answer was lost never stores a second row.
class RegistroDocumentoFiscalVenta : public IRegistroDocumentoFiscal {
 public:
  bool RegistrarDocumentoVenta(clsDB& db, const Documento& documento, QString& motivo) override;
};
