#pragma once
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "numeros/Monto.h"
#include "perifericos/AjustesVisor.h"
#include "perifericos/ComposicionVisor.h"
#include "perifericos/DispositivoSerial.h"

// The customer's two-line pole display: the item just sold with its amount
// and the running total, the operation total, the change, a payment line,
// and the welcome text of an open or closed register while nobody is
// served. It reaches the display through a DispositivoSerial (a serial
// display framed by the chosen command set, or the fiscal printer's);
// nothing it does shows a message or waits on the device: serial frames
// are queued to the devices' worker.
class VisorCliente {
 public:
  using FabricaDispositivo = std::function<std::unique_ptr<DispositivoSerial>()>;
  using LectorAjustes = std::function<AjustesVisor()>;
  using LectorCaja = std::function<std::optional<bool>()>;
  using LectorPuerto = std::function<AjustesDispositivoSerial()>;

  VisorCliente(FabricaDispositivo dispositivos, LectorPuerto puerto, LectorAjustes ajustes, LectorCaja caja);
  ~VisorCliente();
  VisorCliente(const VisorCliente&) = delete;
  VisorCliente& operator=(const VisorCliente&) = delete;

  // Builds the connection and the settings again and shows the welcome text.
  void DetectarVisor();
  void DetectarModoConfigurado();
  void ModoVisorActual(int valor);
  int Modo() const { return modo_; }

  int NumeroColumnas() const { return composicion_.columnas; }
  void NumeroColumnas(int n) { composicion_.columnas = n; }
  bool Habilitado() const { return habilitado_; }
  bool PuertoListo() const;
  void VisorIdle(bool valor) { idle_ = valor; }
  bool EnReposo() const { return idle_; }

  void Actualizar();
  void EntradaPOS(int tipo, const QString& articulo, const Monto& monto, const Monto& total,
                  const Monto& cantidad = Monto(1));
  QString FormatoMoneda(const Monto& valor) const { return composicion_.FormatoMoneda(valor); }
  // Blank lines on the display (also when the object goes).
  void LimpiarVisor();

  const QString& Linea1() const { return linea1_; }
  const QString& Linea2() const { return linea2_; }
  const AjustesVisor& Ajustes() const { return ajustes_; }
  // New welcome lines (the options window's): kept and shown.
  void EstablecerTextos(const AjustesVisor& textos);

 private:
  void mostrarTextoIdle();
  void enviarLineas();

  FabricaDispositivo fabrica_;
  LectorPuerto lectorPuerto_;
  LectorAjustes lectorAjustes_;
  LectorCaja caja_;
  std::unique_ptr<DispositivoSerial> puerto_;
  ComposicionVisor composicion_;
  AjustesVisor ajustes_;
  int modo_ = ComposicionVisor::kModoCD5220;
  bool habilitado_ = false;
  bool idle_ = true;
  // The fiscal printer's display is written while this thread keeps
  // serving its events: lines that arrive meanwhile go out after it, the
  // newest only, never inside the running write.
  bool enviandoFiscal_ = false;
  bool pendienteFiscal_ = false;
  QString linea1_;
  QString linea2_;
};
