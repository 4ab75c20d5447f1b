// Where the RIF search is reached: the setting's forms, plain HTTP on port
// 80 unless the address says https, and what is refused.
#include <gtest/gtest.h>

#include "EntornoTemporal.h"
#include "archivos/FileTool.h"
#include "identity/SitioSENIAT.h"
#include "registro/ZelC_FuncionesRegistro.h"

namespace {

TEST(SitioSENIAT, FormasDelAjuste) {
  struct Caso {
    const char* ajuste;
    const char* servidor;  // empty: refused
    int puerto;
    bool ssl;
    const char* captcha;   // the path of the captcha picture
  };
  const Caso casos[] = {
      {"contribuyente.seniat.gob.ve", "contribuyente.seniat.gob.ve", 80, false, "BuscaRif/Captcha.jpg"},
      {"  contribuyente.seniat.gob.ve  ", "contribuyente.seniat.gob.ve", 80, false, "BuscaRif/Captcha.jpg"},
      {"http://127.0.0.1:8081", "127.0.0.1", 8081, false, "BuscaRif/Captcha.jpg"},
      {"https://rif.example.ve", "rif.example.ve", 443, true, "BuscaRif/Captcha.jpg"},
      {"HTTPS://rif.example.ve:8443/", "rif.example.ve", 8443, true, "BuscaRif/Captcha.jpg"},
      {"http://rif.example.ve/espejo/", "rif.example.ve", 80, false, "espejo/BuscaRif/Captcha.jpg"},
      {"ftp://rif.example.ve", "", 80, false, ""},
      {"https://usuario:clave@rif.example.ve", "", 80, false, ""},
      {"http://", "", 80, false, ""},
      {"", "", 80, false, ""},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.ajuste);
    const SitioSENIAT s = SitioSENIAT::Desde(QString::fromUtf8(k.ajuste));
    EXPECT_EQ(s.Servidor(), QString::fromUtf8(k.servidor));
    EXPECT_EQ(s.Valido(), *k.servidor != '\0');
    if (!s.Valido()) continue;
    EXPECT_EQ(s.Puerto(), k.puerto);
    EXPECT_EQ(s.UsarSSL(), k.ssl);
    EXPECT_EQ(s.Archivo(QStringLiteral("BuscaRif/Captcha.jpg")), QString::fromUtf8(k.captcha));
  }
}

TEST(SitioSENIAT, SeLeeDelRegistro) {
  EntornoTemporal entorno;
  EXPECT_EQ(SitioSENIAT::LeerAjuste(), SitioSENIAT::kServidorPorDefecto);
  EXPECT_FALSE(SitioSENIAT::Leer().UsarSSL());
  EXPECT_EQ(SitioSENIAT::Leer().Puerto(), 80);
  ASSERT_TRUE(ZelC_FuncionesRegistro::GuardarValor(FileTool::kCompaniaPredeterminada, FileTool::kProductoPredeterminado,
                                                   QString(), SitioSENIAT::kValorRegistro,
                                                   QStringLiteral("https://127.0.0.1:9443"), eCadena));
  EXPECT_EQ(SitioSENIAT::Leer().Servidor(), QStringLiteral("127.0.0.1"));
  EXPECT_TRUE(SitioSENIAT::Leer().UsarSSL());
  EXPECT_EQ(SitioSENIAT::Leer().Puerto(), 9443);
}

}  // namespace
