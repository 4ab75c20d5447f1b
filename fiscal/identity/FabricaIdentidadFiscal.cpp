#include "identity/FabricaIdentidadFiscal.h"

#include "identity/clsInfoFiscalClienteCO.h"
#include "identity/clsInfoFiscalClienteDO.h"
#include "identity/clsInfoFiscalClienteMX.h"
#include "identity/clsInfoFiscalClientePA.h"
#include "identity/clsInfoFiscalClienteVE.h"

std::unique_ptr<IInfoFiscalCliente> FabricaIdentidadFiscal::Crear(const QString& pais) {
  // The callers lower-case the code; blanks around it make no country.
  if (pais == QLatin1String("ve")) return std::make_unique<clsInfoFiscalClienteVE>();
  if (pais == QLatin1String("do")) return std::make_unique<clsInfoFiscalClienteDO>();
  if (pais == QLatin1String("mx")) return std::make_unique<clsInfoFiscalClienteMX>();
  if (pais == QLatin1String("co")) return std::make_unique<clsInfoFiscalClienteCO>();
  if (pais == QLatin1String("pa")) return std::make_unique<clsInfoFiscalClientePA>();
  return nullptr;
}

QString FabricaIdentidadFiscal::FormatoImpreso(const QString& pais, const QString& texto) {
  auto identidad = Crear(pais);
  if (!identidad) return texto;
  identidad->ReconocerRif(texto);
  // As the tax-id box shows it: a stray character typed makes it no id.
  return identidad->EsCodigoValido() ? identidad->ValorParaReportes() : QString();
}
