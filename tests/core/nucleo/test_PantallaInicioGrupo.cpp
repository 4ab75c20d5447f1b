// The start screen of the logged-in user's group, on each engine.
#include "MensajesGuionados.h"
#include "PruebaCore.h"

namespace {

TEST(FichaDePantalla, NombresConocidosYCualquierOtro) {
  const struct {
    const char* pantalla;
    qint32 ficha;
  } casos[] = {{"Punto de Ventas Restaurant", 74},
               {"Punto de Ventas Tienda", 18},
               {"Ventas por Oficina", 32},
               {"Cola de Atención al Cliente", 81},
               {"Ventana de Atención Especialista", 90},
               // case matters, and so does every character
               {"punto de ventas tienda", -1},
               {"VENTAS POR OFICINA", -1},
               {"Ventas por Oficina ", -1},
               {"Cola de Atencion al Cliente", -1},
               {"", -1}};
  for (const auto& c : casos)
    EXPECT_EQ(Core::FichaDePantalla(QString::fromUtf8(c.pantalla)), c.ficha) << c.pantalla;
}

class PantallaInicio : public PruebaCore {
 protected:
  void SetUp() override {
    PruebaCore::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // No key on the screens: several rows of one group and module keep the
    // order they were written in.
    ejecutar({QStringLiteral("CREATE TABLE Usuarios (idUsuario VARCHAR(20) NOT NULL PRIMARY KEY, "
                             "idGrupo VARCHAR(20))"),
              QStringLiteral("CREATE TABLE GruposPantallas (idGrupo VARCHAR(20) NOT NULL, "
                             "idModulo VARCHAR(20) NOT NULL, idPantalla VARCHAR(60))"),
              QStringLiteral("INSERT INTO Usuarios (idUsuario, idGrupo) VALUES ('ANA', 'CAJA'), "
                             "('LUIS', 'OFICINA'), ('O''BRIEN', 'CAJA'), ('PEDRO', 'VARIOS'), "
                             "('RITA', 'SINPANTALLA'), ('EVA', 'MAYUSCULAS')")});
  }
  qint32 fichaPara(const QString& usuario) {
    UsuarioActual::establecer(usuario);
    // A value left by an earlier session must not survive the look-up.
    Core::FichaInicio(55);
    Core::PantallaInicioGrupo();
    return Core::FichaInicio();
  }
  MensajesGuionados mensajes;
};

TEST_P(PantallaInicio, ElGrupoDelUsuarioDecideSoloPorElModuloPrincipal) {
  ejecutar({QString::fromUtf8("INSERT INTO GruposPantallas (idGrupo, idModulo, idPantalla) VALUES "
                              "('CAJA', 'REPORTES', 'Ventas por Oficina'), "
                              "('CAJA', 'VELMORA', 'Punto de Ventas Tienda'), "
                              "('OFICINA', 'VELMORA', 'Ventas por Oficina'), "
                              "('OFICINA', 'SEGURIDAD', 'Punto de Ventas Restaurant'), "
                              "('SINPANTALLA', 'REPORTES', 'Punto de Ventas Tienda'), "
                              "('MAYUSCULAS', 'VELMORA', 'PUNTO DE VENTAS TIENDA')")});
  const struct {
    const char* usuario;
    qint32 ficha;
  } casos[] = {{"ANA", 18},
               {"LUIS", 32},
               // a quote in the user's code is a literal, not SQL
               {"O'BRIEN", 18},
               // only another module's row
               {"RITA", -1},
               // the stored name differs only in case
               {"EVA", -1},
               // no user, and nobody logged in
               {"NADIE", -1},
               {"", -1}};
  for (const auto& c : casos) EXPECT_EQ(fichaPara(QString::fromUtf8(c.usuario)), c.ficha) << c.usuario;
  EXPECT_TRUE(mensajes.preguntas().empty());
}

TEST_P(PantallaInicio, ConVariasFilasDecideLaPrimera) {
  ejecutar({QStringLiteral("INSERT INTO GruposPantallas (idGrupo, idModulo, idPantalla) VALUES "
                           "('VARIOS', 'VELMORA', 'Pantalla Retirada'), "
                           "('VARIOS', 'VELMORA', 'Ventas por Oficina')")});
  // The first row names no known screen: no start screen, even though a
  // later row does.
  EXPECT_EQ(fichaPara(QStringLiteral("PEDRO")), -1);

  ejecutar({QStringLiteral("INSERT INTO GruposPantallas (idGrupo, idModulo, idPantalla) VALUES "
                           "('OFICINA', 'VELMORA', 'Ventas por Oficina'), "
                           "('OFICINA', 'VELMORA', 'Punto de Ventas Tienda')")});
  EXPECT_EQ(fichaPara(QStringLiteral("LUIS")), 32);
}

TEST_P(PantallaInicio, UnaConsultaQueNoSeAbreDejaLaVentanaPrincipal) {
  ejecutar({QStringLiteral("DROP TABLE GruposPantallas")});
  EXPECT_EQ(fichaPara(QStringLiteral("ANA")), -1);
  // Without a database there is nothing to ask either.
  Core::EstablecerAplicacion(nullptr, nullptr);
  EXPECT_EQ(fichaPara(QStringLiteral("ANA")), -1);
}

VELMORA_EN_CADA_MOTOR(PantallaInicio);

}  // namespace
