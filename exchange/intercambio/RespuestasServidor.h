#pragma once

class SincronizacionXML;

// The handlers of the answers that confirm what the point sent or tell it
// what to do next: the service's confirmation of the responses the point
// owes (type 1), a goods entry completed at the service (7), the stock rows
// sent (8), the validation of daily reports (10, 11, 1000), an upload lot
// received (1002), the login (98) and one page of an inventory cut (781).
// Each reads the answer through the processor, works on its connection
// inside the processor's transaction, and returns true when it applied the
// answer: a statement that fails fails the handler, so the answer is not
// counted as processed.
class RespuestasServidor {
 public:
  RespuestasServidor() = delete;

  static bool ProcesarRespuestasServidor(SincronizacionXML& r);
  static bool MarcarIngresoEntregado(SincronizacionXML& r);
  static bool ConfirmarExistenciasEnviadas(SincronizacionXML& r);
  static bool ValidarDatosSubidos(SincronizacionXML& r);
  static bool VerificarLoteEnviado(SincronizacionXML& r);
  static bool RecibirInicioSesion(SincronizacionXML& r);
  static bool DescargarCorteInventario(SincronizacionXML& r);
};
