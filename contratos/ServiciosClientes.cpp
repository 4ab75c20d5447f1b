#include "ServiciosClientes.h"

std::unique_ptr<IInfoFiscalCliente> ServiciosClientes::InfoFiscalCliente(const QString&) { return nullptr; }
