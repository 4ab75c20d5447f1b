/*
 * Holds the items of a data collector and runs the acquisition through a window function installed
 * from outside. EstablecerVentana must be called before VentanaAdquirir can open anything; the
 * window receives this object and adds items with AgregarDatos, and its result becomes
 * DatosRecolectados.
 */
#include "enlinea/clsAdquisicionColector.h"

#include "aplicacion/Aplicacion.h"
#include "aplicacion/AplicacionActual.h"
#include "mensajes/ServicioMensajes.h"
#include "opciones/clsOpcionManager.h"
#include "seguridad/Seguridad.h"

namespace {

// A static inside a function is built on first use, so the window can be installed even during the
// start of the program.
clsAdquisicionColector::Ventana& ventanaInstalada() {
  static clsAdquisicionColector::Ventana v;
  return v;
}

constexpr qint32 kBpsPredeterminado = 115200;

}  // namespace

void clsAdquisicionColector::EstablecerVentana(Ventana ventana) { ventanaInstalada() = std::move(ventana); }

clsAdquisicionColector::clsAdquisicionColector() {
  // Port 0 stays when there are no options to read, and VentanaAdquirir then only warns.
  qint32 puerto = 0;
  qint32 bps = kBpsPredeterminado;
  Aplicacion* app = AplicacionActual::get();
  if (app && app->clsOpcionManager()) {
    puerto = app->clsOpcionManager()->NumeroOpcion(eColector_Puerto);
    bps = app->clsOpcionManager()->NumeroOpcion(eColector_BPS);
  }
  *this = clsAdquisicionColector(puerto, bps);
}

clsAdquisicionColector::clsAdquisicionColector(qint32 puerto, qint32 bps)
    : puerto_(puerto), ajustes_(QString::number(bps) + QStringLiteral(",n,8,1")) {}

void clsAdquisicionColector::VentanaAdquirir(QWidget* propietario) {
  if (puerto_ < 1) {
    ServicioMensajes::MsgBox(QStringLiteral("Los parámetros del colector de datos no están configurados. Favor "
                                            "revise en la ventana Opciones del Sistema"),
                             vb::Exclamation, Seguridad::NombreProducto());
    return;
  }
  const Ventana ventana = ventanaInstalada();
  if (!ventana) return;
  datosRecolectados_ = ventana(*this, propietario);
}

void clsAdquisicionColector::AgregarDatos(const QString& codigo, qint32 Cantidad) {
  datos_.push_back({codigo, Cantidad});
}

typeDatosAdquisicionColector clsAdquisicionColector::DatoActual(qint32 indice) const {
  // With two items the vector holds three positions, NumeroDatos is 2 and indices 1 and 2 are
  // valid.
  if (indice < 1 || indice > NumeroDatos()) return {};
  return datos_[static_cast<size_t>(indice)];
}
