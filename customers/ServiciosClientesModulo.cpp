/*
 * Delegates to FormatoRIF's factory.
 */
#include "ServiciosClientesModulo.h"

#include "FormatoRIF.h"

std::unique_ptr<IInfoFiscalCliente> ServiciosClientesModulo::InfoFiscalCliente(const QString& pais) {
  // The factory may overwrite its argument, hence the copy.
  QString codigo = pais;
  return FormatoRIF::InfoFiscalCliente(codigo);
}
