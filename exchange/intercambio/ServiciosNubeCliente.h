#pragma once
#include "ServiciosNube.h"

#include <functional>

#include "arranque/ResultadoModoLote.h"

class EjecutorModosLote;
class LineaComandos;

// What the rest of the program asks of the exchange client: the upload
// lots its postings stamp their rows with (read on the posting's own
// connection), the point's capabilities, the login test, and the
// transmission the command line asks for. Installed by the program.
class ServiciosNubeCliente : public ServiciosNube {
 public:
  // The contract's implementation (and the goods exchange's,
  // IntercambioMercanciaCliente), the batch job "/reportarventas" and the
  // runner of the headless transmission.
  static void Instalar(EjecutorModosLote& lotes);

  // The operations window of the windows library: shown modally over the
  // owner, prepared for `modo` (3 the inventory cut, 5 the login test), and
  // its result once it has closed. The program installs it at start-up;
  // without it the login test runs with the client's own box and the cut
  // runs without a window.
  using VentanaOperaciones = std::function<bool(qint32 modo, QWidget* propietario)>;
  static void EstablecerVentanaOperaciones(VentanaOperaciones ventana);

  bool ProbarInicioDeSesion(QWidget* propietario) override;
  void DescargarCorteInventario(QWidget* propietario) override;
  bool RefrescarCapacidades(const QString& compania, const QString& sede, bool& perteneceAOrganizacion,
                            bool& homologado) override;
  qint32 ObtenerLoteAbierto(clsDB& db, const QString& compania, const QString& sede) override;
  void AbrirNuevoLote(clsDB& db, const QString& compania, const QString& sede) override;
  bool IntercambioAutorizado() const override;
  // Asked of the start-up's clsVWEB instance (false while there is none).
  bool EsServidorVWeb() const override;
  // The main window's timer hook (basConexionAutomaticaVWEB).
  void ComprobarTransmisionAutomatica() override;
  void TransmitirDespuesDeVenta(bool huboDocumentos) override;
  bool EjecutarTransmisionSegundoPlano(bool mostrarVentana, const QString& interruptor,
                                       const QString& codigoCompania) override;

  // The batch job of a transmission switch: its outcome as the exit status
  // and the reason when it failed.
  static ResultadoModoLote TransmisionDeLinea(const LineaComandos& linea);

  // One transmission without any window: the menu board for action 1,
  // otherwise every company taking part (or the one given).
  static bool TransmitirSinVentana(bool DumpearXML, qint32 TipoAccion, const QString& compania);
};
