#include "CargaLoteIngreso.h"

#include "ILineasLoteIngreso.h"
#include "LotesIngresoProductos.h"

namespace {

// The window repaints again however the loading ends.
class Congelado {
 public:
  explicit Congelado(ILineasLoteIngreso& l) : l_(l) { l_.CongelarRedibujo(true); }
  ~Congelado() { l_.CongelarRedibujo(false); }
  Congelado(const Congelado&) = delete;
  Congelado& operator=(const Congelado&) = delete;

 private:
  ILineasLoteIngreso& l_;
};

}  // namespace

QString CargaLoteIngreso::MensajeError() { return QStringLiteral("Error al cargar ingreso de productos"); }

CargaLoteIngreso::Resultado CargaLoteIngreso::Procesar(qint32 lote, ILineasLoteIngreso& lineas) {
  // Only a closed batch of this inventory that no entry has taken; the
  // posting checks it again inside its transaction.
  if (lotes_.EstadoLote(lote) != LotesIngresoProductos::Estado::EnEspera) return Resultado::NoDisponible;
  bool leido = false;
  const auto totales = lotes_.TotalesLote(lote, leido);
  if (!leido) return Resultado::ErrorLectura;
  const QString deposito = lineas.ElegirDeposito();
  if (deposito.isEmpty()) {
    lineas.PrepararNuevoRenglon();
    return Resultado::SinDeposito;
  }
  Resultado r = Resultado::Cargado;
  {
    Congelado congelado(lineas);
    lineas.SeleccionarDeposito(deposito);
    for (const auto& t : totales) {
      if (!lineas.CargarItemRenglon(t.idItem, t.Cantidad, t.RequiereSeriales) || !lineas.AgregarRenglonActual()) {
        r = Resultado::Cancelado;
        break;
      }
    }
  }
  if (r == Resultado::Cargado) lineas.LoteOrigen(lote);
  lineas.PrepararNuevoRenglon();
  return r;
}
