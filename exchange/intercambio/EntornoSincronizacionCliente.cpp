#include "intercambio/EntornoSincronizacionCliente.h"

#include "IDatosMonedas.h"
#include "aplicacion/Aplicacion.h"
#include "aplicacion/AplicacionActual.h"
#include "intercambio/AplicadorRegistrosVWEB.h"
#include "intercambio/clsVWEBCapacidadesCliente.h"
#include "numeros/TasaImpuesto.h"

EntornoSincronizacionCliente::EntornoSincronizacionCliente(clsDB& db, const ContextoConexionVWEB& contexto)
    : db_(db), contexto_(contexto) {}

EntornoSincronizacionCliente::~EntornoSincronizacionCliente() = default;

VersionPrograma EntornoSincronizacionCliente::VersionEnEjecucion() const {
  return VersionPrograma{contexto_.major, contexto_.minor, contexto_.revision};
}

bool EntornoSincronizacionCliente::RefrescarCapacidades(const QString& compania, const QString& sede) {
  capacidades_ = std::make_unique<clsVWEBCapacidadesCliente>();
  bool encontrado = false;
  return capacidades_->Refrescar(db_, compania, sede, encontrado) && encontrado;
}

bool EntornoSincronizacionCliente::SoloListaDePreciosVWEB() const {
  return capacidades_ && capacidades_->PtoVelmoraSoloListaDePreciosVWEB();
}

bool EntornoSincronizacionCliente::PrecargarDatosIniciales(SincronizacionXML& respuesta, bool mantenimiento,
                                                           qint32& cantidad, bool borrarPrecios) {
  // The program's currency rounding; two decimals where no program runs.
  std::function<Monto(const Monto&)> redondear;
  if (Aplicacion* a = AplicacionActual::get()) {
    if (IDatosMonedas* monedas = a->clsDatosMonedas())
      redondear = [monedas](const Monto& m) { return monedas->RedondearDecimales(m); };
  }
  AplicadorRegistrosVWEB aplicador(respuesta, TasaImpuesto::desdeMonto(contexto_.iva), std::move(redondear));
  return aplicador.PrecargarDatosIniciales(mantenimiento, cantidad, borrarPrecios);
}
