// The texts of a cash movement's receipt: its concept, who it names and
// its amount, the names looked up on each engine.
#include <gtest/gtest.h>

#include "../../sales/caja/FixtureCaja.h"
#include "campos/AjustesCampos.h"
#include "formato/FormatoValores.h"
#include "reportes/ReciboMovimientoCaja.h"

namespace {

// Builds the concept from description and info, joined by ": " only when both have text. A line
// break in the info becomes a full stop, keeping the concept on one line, and the two voucher
// kinds add the beneficiary in brackets while GASTO leaves ANA out.
TEST(ReciboConcepto, DescripcionInformacionYVale) {
  struct Caso {
    const char* operacion;
    const char* descripcion;
    const char* info;
    const char* beneficiario;
    const char* esperado;
  } casos[] = {
      {"GASTO", "GASTOS MENORES", "", "ANA", "GASTOS MENORES"},
      {"GASTO", "GASTOS MENORES", "hielo\npara la fiesta", "ANA", "GASTOS MENORES: hielo.para la fiesta"},
      {"GASTO", "", "solo info", "", "solo info"},
      {"VALERET", "VALE DE RETIRO", "", "ANA", "VALE DE RETIRO (ANA)"},
      {"VALEDEP", "VALE", "adelanto", "LUIS", "VALE: adelanto (LUIS)"},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(ReciboMovimientoCaja::Concepto(QString::fromUtf8(c.operacion), QString::fromUtf8(c.descripcion),
                                             QString::fromUtf8(c.info), QString::fromUtf8(c.beneficiario)),
              QString::fromUtf8(c.esperado))
        << c.esperado;
}

TEST(ReciboMonto, SinSignoYConElSimboloLocal) {
  const QString mascara = AjustesCampos().sDefaultMascaraMoneda;
  const Monto m = *Monto::leerInvariante(QStringLiteral("1234.5"));
  // The amount goes in as -1234.5 and the expected text is formatted from 1234.5, so the sign must
  // be dropped. Without a symbol no trailing space may remain.
  EXPECT_EQ(ReciboMovimientoCaja::Monto(-m, QStringLiteral("Bs")), FormatoValores::formatear(m, mascara) + " Bs");
  EXPECT_EQ(ReciboMovimientoCaja::Monto(m, std::nullopt), FormatoValores::formatear(m, mascara));
}

class ReciboBeneficiario : public PruebaCaja {};

TEST_P(ReciboBeneficiario, CompaniaPersonalOProveedor) {
  sql("INSERT INTO Personal (idPersonal, Nombre) VALUES ('P7', 'ANA PEREZ')");
  // With the flag true the company's name wins even though a known member of staff is given.
  EXPECT_EQ(ReciboMovimientoCaja::Beneficiario(db_, true, "P7", "", "MI EMPRESA C.A."), "MI EMPRESA C.A.");
  EXPECT_EQ(ReciboMovimientoCaja::Beneficiario(db_, false, "P7", "", "MI EMPRESA C.A."), "ANA PEREZ (P7)");
  // Pasted into the SQL, this code would match every row and return ANA PEREZ; getting it back
  // unchanged shows it was compared as a value.
  EXPECT_EQ(ReciboMovimientoCaja::Beneficiario(db_, false, "X' OR '1'='1", "", "E"), "X' OR '1'='1")
      << "an unknown member of staff is named by the code as given";
  // Suppliers are looked up only when the movement names one; where their
  // table cannot be read the text is empty, not a guess.
  sql("ALTER TABLE Proveedores RENAME TO ProveedoresFuera");
  EXPECT_EQ(ReciboMovimientoCaja::Beneficiario(db_, false, "P7", "PRV1", "E"), QString());
  // The table needs its name back before the insert below can find it.
  sql("ALTER TABLE ProveedoresFuera RENAME TO Proveedores");
  sql("INSERT INTO Proveedores (idProveedor, Descripcion) VALUES ('PRV1', 'HIELOS SA')");
  // The supplier takes precedence over P7, who is also given; a supplier without a row, PRV2,
  // falls back to its bare code.
  EXPECT_EQ(ReciboMovimientoCaja::Beneficiario(db_, false, "P7", "PRV1", "E"), "HIELOS SA (PRV1)");
  EXPECT_EQ(ReciboMovimientoCaja::Beneficiario(db_, false, "P7", "PRV2", "E"), "PRV2");
}

}  // namespace

VELMORA_EN_CADA_MOTOR(ReciboBeneficiario);
