#include "identity/FabricaIdentidadFiscal.h"

std::unique_ptr<IInfoFiscalCliente> FabricaIdentidadFiscal::Crear(const QString&) { return nullptr; }

QString FabricaIdentidadFiscal::FormatoImpreso(const QString& pais, const QString& texto) {
  auto identidad = Crear(pais);
  if (!identidad) return texto;
  identidad->ReconocerRif(texto);
  return identidad->ValorParaReportes();
}
