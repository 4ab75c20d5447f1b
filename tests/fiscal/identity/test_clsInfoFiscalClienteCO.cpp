// The Colombian NIT: the check digit over prime weights (its remainders),
// the padding a dash before the last digit brings, the cédula that is left
// when no NIT fits, the forms, the number a look-up asks for, and the box.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>

#include "fichas/ui/CajaTextoLinea.h"
#include "fichas/ui/ListaSeleccionLista.h"
#include "identity/clsInfoFiscalClienteCO.h"

namespace {

struct Reconocimiento {
  const char* tecleado;
  const char* normalizado;
  bool nit;
  bool cedula;
  bool codigoValido;
  const char* reportes;
  int personeria;
  const char* consulta;  // the number the look-up sends
};

TEST(IdentidadColombiana, ReconoceLoTecleado) {
  const Reconocimiento casos[] = {
      {"900123456-8", "09001234568", true, false, true, "900123456-8", 1, "900123456"},
      {"9001234568", "9001234568", true, false, true, "900123456-8", 1, "900123456"},
      {"09001234568", "09001234568", true, false, true, "900123456-8", 1, "900123456"},
      {"900123456-7", "09001234567", false, false, false, "", 0, ""},
      // A short number with a dash is padded: a person's NIT, not a company's,
      // however many zeros the padding added.
      {"8001-4", "00000080014", true, false, true, "8001-4", 0, "8001"},
      {"12345678-8", "00123456788", true, false, true, "12345678-8", 0, "12345678"},
      // Stray characters: still read, but no valid code.
      {"900.123.456-8", "09001234568", true, false, false, "900123456-8", 1, "900123456"},
      // No check digit split off: a cédula.
      {"12345678", "12345678", false, true, true, "12345678", 0, "12345678"},
      {"1234", "1234", false, false, false, "", 0, ""},
      // A ten-digit personal number that does not end in its check digit.
      {"1234567890", "1234567890", false, true, true, "1234567890", 0, "123456789"},
      {"", "", false, false, false, "", 0, ""},
  };
  for (const Reconocimiento& k : casos) {
    SCOPED_TRACE(k.tecleado);
    clsInfoFiscalClienteCO c;
    QString valor = QString::fromUtf8(k.tecleado);
    c.ReconocerRif(valor);
    EXPECT_EQ(valor, QString::fromUtf8(k.normalizado));
    EXPECT_EQ(c.EsRIF(), k.nit);
    EXPECT_EQ(c.EsCedula(), k.cedula);
    EXPECT_EQ(c.EsCodigoValido(), k.codigoValido);
    EXPECT_EQ(c.ValorParaReportes(), QString::fromUtf8(k.reportes));
    EXPECT_EQ(c.ValorCodigo(), QString::fromUtf8(k.reportes));
    EXPECT_EQ(c.Personeria(), k.personeria);
    EXPECT_EQ(c.TipoClienteContribuyente(), k.nit ? 1 : 0);
    EXPECT_EQ(c.NumeroConsulta(), QString::fromUtf8(k.consulta));
  }
}

TEST(IdentidadColombiana, DigitoDelNIT) {
  struct Caso {
    const char* texto;
    int digito;
    bool pasa;
  };
  const Caso casos[] = {
      {"9001234568", 8, true},
      {"09001234568", 8, true},  // leading zeros add nothing
      {"9001234567", 8, false},
      // Remainders 0 and 1 are the digit itself: 91 sums 1 * 3 + 9 * 7 = 66
      // (r 0), 4 sums 12 (r 1); 4 ends in 1, never in 10.
      {"910", 0, true},
      {"40", 1, false},
      {"41", 1, true},
      {"000", -1, false},  // nothing left once the zeros go
      {"", -1, false},
      {"9X1", -1, false},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.texto);
    int digito = 99;
    EXPECT_EQ(clsInfoFiscalClienteCO::PruebaNIT(QString::fromLatin1(k.texto), &digito), k.pasa);
    EXPECT_EQ(digito, k.digito);
  }
}

TEST(IdentidadColombiana, LlenarRifConUnPuntoVaciaLaCaja) {
  QLineEdit caja;
  QListWidget tipo;
  QListWidget personeria;
  tipo.addItems({QStringLiteral("No Contribuyente"), QStringLiteral("Contribuyente")});
  personeria.addItems({QStringLiteral("P. Natural"), QStringLiteral("P. Jurídica")});
  CajaTextoLinea c(caja);
  ListaSeleccionLista t(tipo);
  ListaSeleccionLista p(personeria);
  clsInfoFiscalClienteCO co;
  co.LlenarRif(c, QStringLiteral("9001234568"), &t, &p);
  EXPECT_EQ(caja.text(), QStringLiteral("900123456-8"));
  EXPECT_EQ(tipo.currentRow(), 1);
  EXPECT_EQ(personeria.currentRow(), 1);
  co.LlenarRif(c, QStringLiteral("900.123.456-8"), &t, &p);
  EXPECT_TRUE(caja.text().isEmpty());
  EXPECT_EQ(tipo.currentRow(), 0);
  EXPECT_EQ(personeria.currentRow(), 0);
}

TEST(IdentidadColombiana, Textos) {
  clsInfoFiscalClienteCO c;
  EXPECT_EQ(c.NombreEnteTributario(true, true), QStringLiteral("la DIAN"));
  EXPECT_EQ(c.NombreEnteTributario(false, true), QStringLiteral("de la DIAN"));
  EXPECT_EQ(c.EtiquetaIdentificacionFiscal(), QStringLiteral("NIT:"));
  EXPECT_TRUE(c.RIFConsultablePorInternet());
}

}  // namespace
