// The tax-id recognisers of every country the system knows (RIF, RNC, RFC,
// NIT, RUC), as the customer card and the till run them on a typed text:
// recognise, the code form and its check, the forms a customer may be
// stored under, the printed form.
// Longest input: 256 (a tax id is a few dozen characters at most).
// Under a million runs: each input goes through the recognisers of five countries and every check-digit rule.
#include "ApoyoFuzz.h"
#include "IInfoFiscalCliente.h"
#include "identity/FabricaIdentidadFiscal.h"
#include "identity/LumH.h"
#include "identity/clsInfoFiscalClienteCO.h"
#include "identity/clsInfoFiscalClienteDO.h"
#include "identity/clsInfoFiscalClienteMX.h"
#include "identity/clsInfoFiscalClienteVE.h"
#include "rif/CapturaRIF.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
  ApoyoFuzz::Preparar();
  const QString texto = QString::fromUtf8(ApoyoFuzz::Bytes(datos, tamano));
  FabricaIdentidadFiscal fabrica;
  for (const char* pais : {"ve", "co", "mx", "pa", "do"}) {
    const QString p = QString::fromLatin1(pais);
    std::unique_ptr<IInfoFiscalCliente> id = fabrica.Crear(p);
    if (!id) continue;
    QString valor = texto;
    id->ReconocerRif(valor);
    (void)id->EsValido();
    (void)id->EsCodigoValido();
    (void)id->ValorCodigo();
    (void)id->ValorParaReportes();
    (void)id->TipoClienteContribuyente();
    (void)id->Personeria();
    (void)CapturaRIF::FormasDelCodigo(texto, id.get());
    (void)fabrica.FormatoImpreso(p, texto);
  }
  (void)clsInfoFiscalClienteVE::DigitoVerificador(texto);
  (void)clsInfoFiscalClienteMX::CaracterVerificador(texto);
  (void)clsInfoFiscalClienteCO::PruebaNIT(texto);
  (void)clsInfoFiscalClienteDO::EsRNCValido(texto.left(8), texto.mid(8, 1));
  for (qint16 base : {qint16(10), qint16(11), qint16(36)}) {
    (void)LumH::ValidarCaracterControl(texto, base);
    (void)LumH::CalcularCaracterControl(texto, base);
  }
  QString numero = texto.mid(1, 9);
  (void)CapturaRIF::ComponerRIF(texto.left(1), numero, texto.mid(10, 1));
  return 0;
}
