#include "ServiciosClientes.h"

namespace {
ServiciosClientes* g_servicio = nullptr;
}

std::unique_ptr<IInfoFiscalCliente> ServiciosClientes::InfoFiscalCliente(const QString&) { return nullptr; }

ServiciosClientes& ServiciosClientes::actual() {
  static ServiciosClientes ninguno;
  return g_servicio ? *g_servicio : ninguno;
}

void ServiciosClientes::establecer(ServiciosClientes* servicio) { g_servicio = servicio; }
