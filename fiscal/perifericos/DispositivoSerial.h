#pragma once
#include <QByteArray>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>

#include "perifericos/AjustesDispositivoSerial.h"
#include "perifericos/ResultadoPeriferico.h"

class HiloDispositivos;
class IPuertoOPOS;
class ISerialPort;
class IRutaFiscalPerifericos;

// The connection of the drawer or of the customer display, whichever way
// it is made: a serial port (opened and closed around every send, on the
// devices' worker thread, every wait bounded), the fiscal printer, or
// an OPOS device (port -3, the device the OPOS options name), or nothing.
// A port number of 0, -1 or any other below 1 is "no device": nothing is
// opened and nothing is shown, and the requests say so.
class DispositivoSerial {
 public:
  using FabricaPuerto = std::function<std::unique_ptr<ISerialPort>()>;
  using FabricaRutaFiscal = std::function<std::shared_ptr<IRutaFiscalPerifericos>()>;
  // The OPOS drawer or display by device type; null: the installed OPOS
  // device manager's (ServiciosPuertosOPOS).
  using FabricaOPOS = std::function<std::shared_ptr<IPuertoOPOS>(int tipoDispositivo)>;

  // How long the till waits for a send (open, write, close) to finish.
  static constexpr int kLimiteEnvioMs = 2000;

  DispositivoSerial(std::shared_ptr<HiloDispositivos> hilo, FabricaPuerto puertos, FabricaRutaFiscal fiscal,
                    int limiteMs = kLimiteEnvioMs, FabricaOPOS opos = nullptr);
  ~DispositivoSerial();
  DispositivoSerial(const DispositivoSerial&) = delete;
  DispositivoSerial& operator=(const DispositivoSerial&) = delete;

  // Takes the device's settings and tests the connection once.
  void InicializarValoresPuerto(int tipoDispositivo, const AjustesDispositivoSerial& ajustes);
  void ProbarPuerto();
  void ProbarFFiscal();

  // Through the fiscal printer only a manual opening sends the command;
  // on a serial port the opening string goes raw. With `avisarError` a
  // port that fails is shown ("No se puede abrir gaveta").
  ResultadoPeriferico AbrirGaveta(bool avisarError, bool aperturaManual);
  // Sends and waits (bounded) for the outcome.
  ResultadoPeriferico EnviarDatosPuerto(const QByteArray& datos, bool avisarError);
  // Queues the bytes without waiting: the display's frames. A frame not
  // yet sent is replaced by a newer one.
  void EnviarDatosPuertoSinEsperar(const QByteArray& datos);
  bool Fiscal_EnviarLineaVisor(const QString& linea1, const QString& linea2);
  // Queues two lines for the OPOS display; a newer pair replaces one not
  // yet shown.
  void OPOS_EnviarLineasVisor(const QString& linea1, const QString& linea2);

  int TipoDispositivo() const { return tipo_; }
  int NumeroPuerto() const { return ajustes_.puerto; }
  int ColumnasDisplay() const { return columnas_; }
  bool PuertoHabilitado() const { return habilitado_; }
  bool PuertoOK() const { return puertoOK_->load(); }
  bool PuertoIF() const { return puertoIF_; }
  bool ModoOPOS() const { return modoOPOS_; }

  // "COMn" of the port number.
  QString NombrePuerto() const;

 private:
  ResultadoPeriferico enviar(const QByteArray& datos, bool avisarError, int primeraLinea);
  ResultadoPeriferico abrirGavetaOPOS(bool avisarError);
  void avisar(ResultadoPeriferico res, int primeraLinea, const QString& puerto) const;
  void soltarOPOS();

  std::shared_ptr<HiloDispositivos> hilo_;
  FabricaPuerto puertos_;
  FabricaRutaFiscal fabricaFiscal_;
  std::shared_ptr<IRutaFiscalPerifericos> fiscal_;
  FabricaOPOS fabricaOPOS_;
  std::shared_ptr<IPuertoOPOS> opos_;
  int limiteMs_;
  int tipo_ = 0;
  AjustesDispositivoSerial ajustes_;
  int columnas_ = 20;
  bool habilitado_ = false;
  std::shared_ptr<std::atomic<bool>> puertoOK_ = std::make_shared<std::atomic<bool>>(false);
  bool puertoIF_ = false;
  bool modoOPOS_ = false;
  bool abriendoFiscal_ = false;
};
