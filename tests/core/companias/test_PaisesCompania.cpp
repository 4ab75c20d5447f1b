// The countries a company is set up in: stored codes, currencies, list
// positions and the wording and length of the tax id.
#include <gtest/gtest.h>

#include "companias/PaisesCompania.h"

namespace {

// The label and the length are looked up apart from each other, so both are checked for each code
// and must agree on its country.
TEST(PaisesCompania, EtiquetaYLongitudDelIdentificadorFiscalPorPais) {
  struct Caso {
    const char* pais;
    const char* etiqueta;
    int longitud;
  };
  // Letter case does not matter, and an empty or unknown code such as "ar" falls back to
  // Venezuela's label and length.
  for (const Caso& c : {Caso{"MX", "RFC", 18}, Caso{"mx", "RFC", 18}, Caso{"co", "NIT / CC", 12},
                        Caso{"PA", "RUC", 20}, Caso{"do", "RNC / CI", 13}, Caso{"ve", "RIF / CI", 12},
                        Caso{"VE", "RIF / CI", 12}, Caso{"", "RIF / CI", 12}, Caso{"ar", "RIF / CI", 12}}) {
    const QString p = QString::fromLatin1(c.pais);
    EXPECT_EQ(PaisesCompania::EtiquetaIdentificacionFiscal(p), QString::fromLatin1(c.etiqueta)) << c.pais;
    EXPECT_EQ(PaisesCompania::LongitudIdentificacionFiscal(p), c.longitud) << c.pais;
  }
}

TEST(PaisesCompania, PosicionCodigoYMonedaDeCadaPais) {
  // This order is the one the list positions follow, so adding or moving a country changes what a
  // position means.
  EXPECT_EQ(PaisesCompania::Nombres(), (QStringList{QStringLiteral("Venezuela"), QStringLiteral("Colombia"),
                                                    QStringLiteral("México"), QStringLiteral("República Dominicana"),
                                                    QStringLiteral("Panamá")}));
  const QStringList codigos{QStringLiteral("VE"), QStringLiteral("CO"), QStringLiteral("MX"), QStringLiteral("DO"),
                            QStringLiteral("PA")};
  const QStringList monedas{QStringLiteral("VES"), QStringLiteral("COP"), QStringLiteral("MXN"), QStringLiteral("DOP"),
                            QStringLiteral("PAB")};
  // The two lists run in parallel: position 2 is México, with the code MX and the currency MXN.
  // Going from position to code and back must give the same position, in either letter case.
  for (int i = 0; i < codigos.size(); ++i) {
    EXPECT_EQ(PaisesCompania::CodigoDeIndice(i), codigos[i]);
    EXPECT_EQ(PaisesCompania::IndiceDeCodigo(codigos[i]), i);
    EXPECT_EQ(PaisesCompania::IndiceDeCodigo(codigos[i].toLower()), i);
    EXPECT_EQ(PaisesCompania::MonedaDePais(codigos[i].toLower()), monedas[i]);
  }
  // Nothing chosen, and codes of no country.
  EXPECT_TRUE(PaisesCompania::CodigoDeIndice(-1).isEmpty());
  // The positions run from 0 to 4, so 5 is the first one past the end.
  EXPECT_TRUE(PaisesCompania::CodigoDeIndice(5).isEmpty());
  // An unknown code gives position 0, the same as VE, so a 0 does not prove that the code was
  // Venezuela's. The currency has no such fallback and comes back empty.
  EXPECT_EQ(PaisesCompania::IndiceDeCodigo(QStringLiteral("AR")), 0);
  EXPECT_EQ(PaisesCompania::IndiceDeCodigo(QString()), 0);
  EXPECT_TRUE(PaisesCompania::MonedaDePais(QStringLiteral("AR")).isEmpty());
}

}  // namespace
