#pragma once
#include <QString>
#include <QtGlobal>

class clsConexionVWEB;

// One transmission of the point: every company branch that takes part in
// the web exchange, one after the other, each through its ordered steps
// (session, pending responses, security, transfers, renames, item changes,
// daily activity, upload lots, clean-up, logout).
class TransmisionVWEB {
 public:
  explicit TransmisionVWEB(clsConexionVWEB& cliente) : c_(cliente) {}
  // True only when there was at least one company and every one ended
  // with success.
  bool ComunicarTodo(bool MostrarVentana, bool DumpearXML);
  // The company, branch and inventory set on the client.
  bool TransmitirCompania(bool MostrarVentana, bool DumpearXML);

 private:
  // Closed lots of the client's branch not yet delivered; -1 unknown.
  qint64 lotesPendientes() const;

  clsConexionVWEB& c_;
};
