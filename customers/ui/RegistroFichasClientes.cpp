/*
 * Registers a factory that chooses the customer card each time one is opened, and then the
 * customers' look-up queries.
 */
#include "ui/RegistroFichasClientes.h"

#include "ConsultasBusquedaClientes.h"
#include "ServiciosCompania.h"
#include "VarianteFichaClientes.h"
#include "fichas/FabricaFichas.h"
#include "lite/ui/frmClientesLite.h"
#include "rif/ui/frmClienteRIF.h"
#include "ui/FichaClientesCompleta.h"

void RegistrarFichasClientes() {
  FabricaFichas::Registrar(frmClienteRIF::kFicha, [](qint32 ModoLite) -> FichaRegistro* {
    // Read inside the lambda, so the choice follows the company data at opening time, not at
    // start-up.
    const QString pais = Servicio<ServiciosCompania>()->DatosCompania().idPais;
    switch (VarianteFichaClientes::Elegir(ModoLite, pais)) {
      case VarianteFichaClientes::Variante::CapturaRIF:
        return new frmClienteRIF;
      case VarianteFichaClientes::Variante::Completa:
        // With no creator installed Crear gives nullptr, and the short card opens instead.
        if (FichaRegistro* completa = FichaClientesCompleta::Crear()) return completa;
        return new frmClientesLite;
      case VarianteFichaClientes::Variante::Corta:
        break;
    }
    return new frmClientesLite;
  });
  ConsultasBusquedaClientes::Registrar();
}
