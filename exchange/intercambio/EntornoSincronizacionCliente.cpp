#include "intercambio/EntornoSincronizacionCliente.h"

#include "IDatosMonedas.h"
#include "aplicacion/Aplicacion.h"
#include "aplicacion/AplicacionActual.h"
#include "intercambio/AplicadorRegistrosVWEB.h"
#include "intercambio/SincronizacionXML.h"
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

AplicadorRegistrosVWEB& EntornoSincronizacionCliente::aplicador(SincronizacionXML& respuesta) {
  if (!aplicador_ || respuestaAplicada_ != &respuesta) {
    // The program's currency rounding; two decimals where no program runs.
    std::function<Monto(const Monto&)> redondear;
    if (Aplicacion* a = AplicacionActual::get()) {
      if (IDatosMonedas* monedas = a->clsDatosMonedas())
        redondear = [monedas](const Monto& m) { return monedas->RedondearDecimales(m); };
    }
    aplicador_ = std::make_unique<AplicadorRegistrosVWEB>(respuesta, TasaImpuesto::desdeMonto(contexto_.iva),
                                                          std::move(redondear));
    respuestaAplicada_ = &respuesta;
    // Let go when the processor ends, directly on the thread that ends it:
    // the applier's statements are not kept open past their answer.
    QObject::connect(
        &respuesta, &QObject::destroyed, &guardia_,
        [this, p = &respuesta] {
          if (respuestaAplicada_ != p) return;
          aplicador_.reset();
          respuestaAplicada_ = nullptr;
        },
        Qt::DirectConnection);
  }
  return *aplicador_;
}

bool EntornoSincronizacionCliente::SoloListaDePreciosVWEB() const {
  return capacidades_ && capacidades_->PtoVelmoraSoloListaDePreciosVWEB();
}

bool EntornoSincronizacionCliente::PrecargarDatosIniciales(SincronizacionXML& respuesta, bool mantenimiento,
                                                           qint32& cantidad, bool borrarPrecios) {
  return aplicador(respuesta).PrecargarDatosIniciales(mantenimiento, cantidad, borrarPrecios);
}

bool EntornoSincronizacionCliente::AplicarRegistro(SincronizacionXML& respuesta, pugi::xml_node registro,
                                                   bool borrarPrecios) {
  return aplicador(respuesta).AplicarRegistro(registro, borrarPrecios);
}
