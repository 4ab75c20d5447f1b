#pragma once
#include "ServiciosIdentidadFiscal.h"

// The taxpayer identities this installation knows, by lower-case country
// code ("ve", "co", "mx", "pa", "do", compared exactly).
class FabricaIdentidadFiscal : public ServiciosIdentidadFiscal {
 public:
  std::unique_ptr<IInfoFiscalCliente> Crear(const QString& pais) override;
  QString FormatoImpreso(const QString& pais, const QString& texto) override;
};
