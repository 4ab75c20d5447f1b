#include "IInfoFiscalCliente.h"

#include "ICajaTexto.h"
#include "IListaSeleccion.h"

namespace {
// A box of no window.
class CajaSuelta : public ICajaTexto {
 public:
  QString Texto() const override { return texto_; }
  void PonerTexto(const QString& texto) override { texto_ = texto; }

 private:
  QString texto_;
};
}  // namespace

QString IInfoFiscalCliente::FormaEnCaja(const QString& codigo) {
  CajaSuelta caja;
  LlenarRif(caja, codigo);
  return caja.Texto();
}

void IInfoFiscalCliente::LlenarRif(ICajaTexto& txtRIF, const QString& codigo, IListaSeleccion* cmbTipoCliente,
                                   IListaSeleccion* cmbPersoneriaCliente) {
  // The plain recognise-and-fill a country may keep as its own.
  ReconocerRif(codigo);
  const bool valido = EsCodigoValido();
  if (cmbPersoneriaCliente) cmbPersoneriaCliente->Seleccionar(valido ? Personeria() : 0);
  if (cmbTipoCliente) cmbTipoCliente->Seleccionar(valido ? TipoClienteContribuyente() : 0);
  txtRIF.PonerTexto(valido ? ValorCodigo() : QString());
}
