#pragma once
#include <memory>

#include "ServiciosPerifericos.h"
#include "numeros/Monto.h"
#include "perifericos/ResultadoPeriferico.h"

class GavetaDinero;
class HiloDispositivos;
class VisorCliente;

// The workstation's drawer, customer display, printer choice and OPOS
// device names as the program's seam offers them. The drawer and the
// display are made at their first use (the program's settings are loaded
// by then) and live until the program lets the service go.
class ServiciosPerifericosEstacion : public ServiciosPerifericos {
 public:
  ServiciosPerifericosEstacion();
  ~ServiciosPerifericosEstacion() override;

  void DetectarTipoGaveta() override;
  bool AbrirGaveta(bool avisarError, bool aperturaManual) override;
  void DetectarVisor() override;
  void Actualizar() override;
  void VentanaOpcionesDisplay(QWidget* propietario) override;
  void EntradaPOS(int tipo, const QString& articulo, const Monto& monto, const Monto& total,
                  const Monto& cantidad) override;
  void VisorIdle(bool reposo) override;
  bool ShowPrinter(QWidget* propietario, QString& impresora) override;
  // The OPOS devices' logical names and their diagnostic, kept by the
  // program's OPOS device manager.
  bool disponibleOPOS() const override { return true; }
  bool DefinidoOPOS(int clase, QString& nombre, int indice, const QString& modulo) override;
  bool DefinirOPOS(int clase, const QString& nombre, int indice, const QString& modulo) override;
  void RealizarDignostico(QWidget* propietario) override;

  // What became of the last drawer opening.
  ResultadoPeriferico UltimaApertura() const { return ultima_; }
  // The display, for the sale's lines.
  VisorCliente& Visor();
  GavetaDinero& Gaveta();

 private:
  std::shared_ptr<HiloDispositivos> hilo_;
  std::unique_ptr<GavetaDinero> gaveta_;
  std::unique_ptr<VisorCliente> visor_;
  ResultadoPeriferico ultima_ = ResultadoPeriferico::SinDispositivo;
};
