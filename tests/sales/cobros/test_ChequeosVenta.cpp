// The answers about a stored sale (annulled; already has its fiscal
// document) and the largest quantity of a line for an item, on each engine.
#include <gtest/gtest.h>

#include "PruebaCobros.h"
#include "cobros/ChequeosVenta.h"

namespace {

// Stores sales, documents, departments and items in the test database and checks what
// ChequeosVenta answers about them. The helper builds a sale with its documents and returns the id
// that the document test then asks about. guion_ records the messages shown, so that test clears
// it before each call and counts only what that call asked.
class Chequeos : public PruebaCobros {
 protected:
  qint32 ventaCon(std::vector<std::pair<int, bool>> documentos) {  // kind, printed on a fiscal printer
    const qint32 id = venta("10").idVenta;
    // The sale's id fills both idVenta and Numero, so documents of one call share a number and
    // differ by kind. A list naming the same kind twice would repeat a number within that kind.
    for (const auto& [tipo, fiscal] : documentos)
      // Each document its own number: a number is issued once per kind.
      sql(QStringLiteral("INSERT INTO Documentos (idVenta, Tipo, Numero, SerialImpresoraFiscal) VALUES (%1, %2, %1, %3)")
              .arg(id)
              .arg(tipo)
              .arg(fiscal ? QStringLiteral("'Z1A000001'") : QStringLiteral("NULL")));
    return id;
  }
};

TEST_P(Chequeos, DocumentoFiscalSegunTipoYImpresora) {
  const struct {
    const char* caso;
    std::vector<std::pair<int, bool>> documentos;
    bool soloNotaCredito, soloImpresora;
    bool tiene;
  } casos[] = {
      {"no document", {}, false, false, false},
      {"only a delivery note", {{1, true}}, false, false, false},
      {"an invoice", {{0, false}}, false, false, true},
      {"a credit note", {{6, false}}, false, false, true},
      {"an invoice when only credit notes count", {{0, true}}, true, false, false},
      {"a credit note when only credit notes count", {{6, true}}, true, false, true},
      {"an invoice not printed on a fiscal printer", {{0, false}}, false, true, false},
      {"an invoice printed on a fiscal printer", {{0, true}}, false, true, true},
      {"a delivery note and a printed credit note", {{1, true}, {6, true}}, true, true, true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    const qint32 id = ventaCon(c.documentos);
    // The answer must be the same with or without the warning; avisar decides only whether a
    // positive answer also shows a message.
    for (bool avisar : {false, true}) {
      guion_.limpiar();
      EXPECT_EQ(ChequeosVenta(db_).VentaTieneDocumentoFiscal(id, avisar, c.soloNotaCredito, c.soloImpresora), c.tiene);
      // Asserted, because ultima() below needs a recorded message.
      ASSERT_EQ(guion_.preguntas().size(), avisar && c.tiene ? 1u : 0u);
      if (avisar && c.tiene) {
        EXPECT_EQ(guion_.ultima().texto, ChequeosVenta::TextoYaTieneDocumentoFiscal());
        // Masked, so other bits in the style, such as buttons, do not matter.
        EXPECT_EQ(guion_.ultima().estilo & vb::Exclamation, vb::Exclamation);
      }
    }
  }
}

TEST_P(Chequeos, VentaAnulada) {
  const qint32 viva = venta("10").idVenta;
  const qint32 anulada = venta("10").idVenta;
  sql(QStringLiteral("UPDATE Ventas SET Anulado = 1 WHERE idVenta = %1").arg(anulada));
  ChequeosVenta ch(db_);
  EXPECT_EQ(ch.VentaAnulada(viva), std::optional<bool>(false));
  EXPECT_EQ(ch.VentaAnulada(anulada), std::optional<bool>(true));
  // An id that was never stored answers false, not an empty optional.
  EXPECT_EQ(ch.VentaAnulada(anulada + 100), std::optional<bool>(false));
}

TEST_P(Chequeos, CantidadMaximaDelRenglonPorDepartamento) {
  sql("INSERT INTO Departamentos (idDepartamento, Descripcion, MaxCantidadRenglonVenta) VALUES ('LIM', 'LIMITADO', 6)");
  sql("INSERT INTO Items (idItem, Descripcion, idDepartamento) VALUES ('A1', 'ARROZ', 'LIM')");
  // The doubled quote stores the code B'1, which the query below must find with its quote intact.
  sql("INSERT INTO Items (idItem, Descripcion, idDepartamento) VALUES ('B''1', 'BOTAS', 'DEF')");
  ChequeosVenta ch(db_);
  EXPECT_EQ(ch.MaxCantidadRenglonVenta(QStringLiteral("A1")), 6);
  EXPECT_EQ(ch.MaxCantidadRenglonVenta(QStringLiteral("B'1")), 0);  // a department without a maximum
  // An unknown item gives 0, the same answer as a department without a maximum.
  EXPECT_EQ(ch.MaxCantidadRenglonVenta(QStringLiteral("NOEXISTE")), 0);
}

}  // namespace

VELMORA_EN_CADA_MOTOR(Chequeos);
