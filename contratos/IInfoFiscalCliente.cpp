#include "IInfoFiscalCliente.h"

#include "ICajaTexto.h"
#include "IListaSeleccion.h"

void IInfoFiscalCliente::LlenarRif(ICajaTexto& txtRIF, const QString& codigo, IListaSeleccion* cmbTipoCliente,
                                   IListaSeleccion* cmbPersoneriaCliente) {
  // The plain recognise-and-fill a country may keep as its own.
  ReconocerRif(codigo);
  const bool valido = EsCodigoValido();
  if (cmbPersoneriaCliente) cmbPersoneriaCliente->Seleccionar(valido ? Personeria() : 0);
  if (cmbTipoCliente) cmbTipoCliente->Seleccionar(valido ? TipoClienteContribuyente() : 0);
  txtRIF.PonerTexto(valido ? ValorCodigo() : QString());
}
