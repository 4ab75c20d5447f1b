/*
 * Checks that a numeric document type picks the matching title from the client's fiscal
 * information, and that a type without a title there gets a fixed text.
 */
#include <gtest/gtest.h>

#include "IInfoFiscalCliente.h"
#include "taxes/TituloDocumento.h"

namespace {

// Each title is distinct, so a type routed to the wrong getter fails the comparison.
class IdentidadDePrueba : public IInfoFiscalCliente {
 public:
  QString TituloDocumentoFactura() const override { return QStringLiteral("FACTURA"); }
  QString TituloDocumentoNE() const override { return QStringLiteral("NOTA DE ENTREGA"); }
  QString TituloDocumentoPresupuesto() const override { return QStringLiteral("PRESUPUESTO"); }
  QString TituloDocumentoPedido() const override { return QStringLiteral("PEDIDO"); }
  QString TituloDocumentoNotaDebito() const override { return QStringLiteral("NOTA DE DEBITO"); }
  QString TituloDocumentoNotaCredito() const override { return QStringLiteral("NOTA DE CREDITO"); }
};

TEST(TituloDocumento, SegunElTipo) {
  const IdentidadDePrueba ve;
  struct Caso {
    qint32 tipo;
    const char* titulo;
  };
  // Types 5 and 7 share the debit title, 6 and 8 the credit one; 3, 9 and -1 expect "Nota de
  // Venta", which no getter above returns.
  for (const Caso& c : {Caso{0, "FACTURA"}, Caso{1, "NOTA DE ENTREGA"}, Caso{2, "PRESUPUESTO"}, Caso{3, "Nota de Venta"},
                        Caso{4, "PEDIDO"}, Caso{5, "NOTA DE DEBITO"}, Caso{7, "NOTA DE DEBITO"},
                        Caso{6, "NOTA DE CREDITO"}, Caso{8, "NOTA DE CREDITO"}, Caso{9, "Nota de Venta"},
                        Caso{-1, "Nota de Venta"}}) {
    SCOPED_TRACE(c.tipo);
    EXPECT_EQ(TituloDocumento::SegunTipo(c.tipo, ve), QString::fromLatin1(c.titulo));
  }
}

}  // namespace
