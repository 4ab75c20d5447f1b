#include "identity/FabricaIdentidadFiscal.h"

#include "identity/clsInfoFiscalClienteVE.h"

std::unique_ptr<IInfoFiscalCliente> FabricaIdentidadFiscal::Crear(const QString& pais) {
  // The callers lower-case the code; blanks around it make no country.
  if (pais == QLatin1String("ve")) return std::make_unique<clsInfoFiscalClienteVE>();
  return nullptr;
}

QString FabricaIdentidadFiscal::FormatoImpreso(const QString& pais, const QString& texto) {
  auto identidad = Crear(pais);
  if (!identidad) return texto;
  identidad->ReconocerRif(texto);
  // As the tax-id box shows it: a stray character typed makes it no id.
  return identidad->EsCodigoValido() ? identidad->ValorParaReportes() : QString();
}
